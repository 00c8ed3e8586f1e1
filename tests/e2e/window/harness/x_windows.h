#pragma once
// The top-level windows of an X display as a window manager would see them.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/result.h"

struct _XDisplay;  // Xlib's display, kept out of the header with its macros

namespace mg::test {

using XWindowId = unsigned long;

struct TopLevelWindow {
  XWindowId id;
  std::string title;
  int width;
  int height;
  bool viewable;
};

class XDisplay {
 public:
  static Result<XDisplay> open(const std::string& name);
  XDisplay(XDisplay&& other) noexcept : display_(std::exchange(other.display_, nullptr)) {}
  XDisplay& operator=(XDisplay&&) = delete;
  ~XDisplay();

  std::vector<TopLevelWindow> windows_titled(const std::string& title);
  // Every top-level window that is mapped, whatever its title (empty when it has none).
  std::vector<TopLevelWindow> viewable_windows();
  // Asks the window to close, as a window manager's close button does.
  void request_close(XWindowId window);
  // Destroys the window from outside, as `xdotool windowclose` does: no request, no answer.
  void destroy(XWindowId window);
  // The smallest size (width, height) the window asks a window manager to keep it at; none
  // when it asks for none.
  std::optional<std::pair<int, int>> smallest_size(XWindowId window);
  // The values of a window's property of 32-bit items (as _NET_WM_ICON or _NET_WM_PID), empty
  // when it has none.
  std::vector<unsigned long> cardinals(XWindowId window, const std::string& property);
  // The colour most of what the window shows has (its background), as red, green and blue from
  // 0 to 255; nothing when the window cannot be read.
  std::optional<std::array<int, 3>> most_common_colour(XWindowId window);
  // The window that has the keyboard focus (0 for none), and taking it from every window.
  XWindowId input_focus();
  void clear_input_focus();
  // The red level (0 to 255) of each pixel of the window's column `x`, top to bottom, as the
  // display shows them; empty when the window cannot be read (unmapped, gone).
  std::vector<int> red_column(XWindowId window, int x);

 private:
  explicit XDisplay(_XDisplay* display) : display_(display) {}
  _XDisplay* display_;
};

}  // namespace mg::test
