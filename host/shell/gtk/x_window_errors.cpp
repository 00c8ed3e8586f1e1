#include "host/shell/gtk/x_window_errors.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace mg::host::shell {
namespace {

XErrorHandler g_gdk_handler = nullptr;

int on_x_error(Display* display, XErrorEvent* error) {
  // A request on a window or drawable that is gone: the window's destroy handling follows.
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  return g_gdk_handler != nullptr ? g_gdk_handler(display, error) : 0;
}

}  // namespace

void tolerate_vanished_windows() {
  if (!GDK_IS_X11_DISPLAY(gdk_display_get_default()) || g_gdk_handler != nullptr) return;
  g_gdk_handler = XSetErrorHandler(on_x_error);
}

}  // namespace mg::host::shell
