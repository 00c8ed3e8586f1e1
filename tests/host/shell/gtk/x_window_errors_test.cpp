// X errors as a window destroyed by another client causes them: requests on the vanished window
// fail whenever the errors happen to be read, also inside one of GDK's own error traps. Each case
// runs in a child process, since GDK ends the process at an error it takes as fatal.
#include "host/shell/gtk/x_window_errors.h"

// Before the X headers, whose macros (None, Bool) would clash with its names.
// clang-format off
#include <gtest/gtest.h>
// clang-format on

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <functional>

namespace mg::host::shell {
namespace {

// An id no client holds: every request on it fails as on a window destroyed meanwhile.
constexpr Window kGone = 0x3ffffff;

Display* started_display() {
  if (!gtk_init_check(nullptr, nullptr)) std::exit(3);
  tolerate_vanished_windows();
  return GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
}

// Reads every error of the requests made so far while a GDK trap is open, as GDK's own calls do.
void read_errors_inside_a_gdk_trap(Display* x) {
  gdk_x11_display_error_trap_push(gdk_display_get_default());
  XSync(x, False);
  gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
}

struct Case {
  const char* name;
  std::function<void(Display*)> requests;
};

TEST(XWindowErrors, NoErrorOfAVanishedWindowOrOtherwiseEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Case cases[] = {
      {"a window, read outside any trap",
       [](Display* x) {
         XMapWindow(x, kGone);
         XSync(x, False);
       }},
      {"a drawable, read outside any trap",
       [](Display* x) {
         XClearArea(x, kGone, 0, 0, 1, 1, False);
         XSync(x, False);
       }},
      {"a window, read inside a GDK trap opened after the request",
       [](Display* x) {
         XMapWindow(x, kGone);
         read_errors_inside_a_gdk_trap(x);
       }},
      {"a drawable, read inside a GDK trap opened after the request",
       [](Display* x) {
         XCopyArea(x, kGone, kGone, DefaultGC(x, DefaultScreen(x)), 0, 0, 1, 1, 0, 0);
         read_errors_inside_a_gdk_trap(x);
       }},
      {"another kind of error",
       [](Display* x) {
         XFreeColormap(x, kGone);
         XSync(x, False);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          c.requests(started_display());
          std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^$");
  }
}

// GDK's own calls still learn of the errors they trap.
TEST(XWindowErrors, AGdkTrapStillGetsTheErrorOfItsRequest) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Display* x = started_display();
        gdk_x11_display_error_trap_push(gdk_display_get_default());
        XMapWindow(x, kGone);
        const int code = gdk_x11_display_error_trap_pop(gdk_display_get_default());
        std::exit(code == BadWindow ? 0 : 10 + code);
      },
      ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace mg::host::shell
