#include "host/shell/gtk/x_window_errors.h"

#include <gdk/gdkx.h>

namespace mg::host::shell {

void tolerate_vanished_windows() {
  static bool opened = false;
  GdkDisplay* display = gdk_display_get_default();
  if (opened || !GDK_IS_X11_DISPLAY(display)) return;
  opened = true;
  // GDK takes an error as fatal unless an open error trap of its own covers the request. The
  // errors about a vanished window come in at any time, also while one of GDK's traps for some
  // later request is open, so an error handler of our own would not even be asked. One trap
  // opened here for good covers every later request: whatever no inner trap claims ends in it.
  // Inner traps still get the errors of their own requests.
  gdk_x11_display_error_trap_push(display);
}

}  // namespace mg::host::shell
