#pragma once
// What a user does to a window from the desktop, through xdotool: give the focus to another
// window, or hide a window and show it again.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "common/result.h"
#include "x_windows.h"

namespace mg::test {

// Runs `xdotool` with `arguments` on `display` and waits for it; its errors go to `errors`.
Status xdotool(const std::string& display, const std::vector<std::string>& arguments,
               const std::filesystem::path& errors);

// Another program's window (xlogo), shown and given the focus.
class OtherWindow {
 public:
  static Result<OtherWindow> focus(const std::string& display, const std::filesystem::path& errors);
  ChildProcess& process() { return process_; }

 private:
  explicit OtherWindow(ChildProcess process) : process_(std::move(process)) {}
  ChildProcess process_;
};

// Gives `window` the focus back.
Status focus_window(const std::string& display, XWindowId window,
                    const std::filesystem::path& errors);

}  // namespace mg::test
