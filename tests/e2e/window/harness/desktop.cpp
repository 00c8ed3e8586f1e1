/*
 * Runs the X command-line tools xdotool and xlogo as ChildProcesses on a given display. Each run
 * is bounded by kToolBound, and the tools' error output goes to the caller's file.
 */
#include "desktop.h"

#include <thread>

namespace mg::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kToolBound = 60s;  // a loaded machine may take this long to start a small tool

}  // namespace

Status xdotool(const std::string& display, const std::vector<std::string>& arguments,
               const std::filesystem::path& errors) {
  std::vector<std::string> command{"xdotool"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  auto tool = ChildProcess::start(command, {{"DISPLAY", display}}, errors);
  if (!tool.ok()) return Error{"cannot start xdotool: " + tool.error()};
  // wait_for_exit answers nothing on a timeout or a signal, and nothing compares unequal to 0, so
  // both count as failures just like a nonzero exit code.
  if (tool->wait_for_exit(kToolBound) != 0)
    return Error{"xdotool failed: " + read_text_file(errors)};
  return {};
}

Result<OtherWindow> OtherWindow::focus(const std::string& display,
                                       const std::filesystem::path& errors) {
  auto x = XDisplay::open(display);
  if (!x.ok()) return std::move(x).take_error();
  auto logo = ChildProcess::start({"xlogo"}, {{"DISPLAY", display}}, errors);
  if (!logo.ok()) return Error{"cannot start xlogo: " + logo.error()};
  const auto end = std::chrono::steady_clock::now() + kToolBound;
  while (std::chrono::steady_clock::now() < end) {
    for (const TopLevelWindow& window : x->windows_titled("xlogo")) {
      // The first viewable xlogo window gets the focus. If none shows within the bound, `logo` is
      // destroyed on return and the program is killed with it.
      if (!window.viewable) continue;
      if (Status focused = focus_window(display, window.id, errors); !focused)
        return std::move(focused).take_error();
      return OtherWindow(std::move(*logo));
    }
    std::this_thread::sleep_for(50ms);
  }
  return Error{"xlogo showed no window"};
}

Status focus_window(const std::string& display, XWindowId window,
                    const std::filesystem::path& errors) {
  // `--sync` makes xdotool wait until the window really has the focus before it exits.
  return xdotool(display, {"windowfocus", "--sync", std::to_string(window)}, errors);
}

}  // namespace mg::test
