#pragma once
// Real X input through XTEST (xdotool) on the test's own display: keys to the window that has the
// keyboard focus, the pointer moved and its buttons pressed in one window.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "desktop.h"
#include "x_windows.h"

namespace mg::test {

// About 30 keys a second, a fast typist's pace.
inline constexpr const char* kKeyDelayMs = "33";

// Runs xdotool with `arguments` on `display`; its complaints go to `errors`.
inline void run_xdotool(const std::string& display, const std::vector<std::string>& arguments,
                        const std::filesystem::path& errors) {
  const Status done = xdotool(display, arguments, errors);
  ASSERT_TRUE(done.ok()) << done.error();
}

// A user's hands on one window; a place `at` is [x, y] in the window's pixels.
class XInput {
 public:
  XInput(std::string display, XWindowId window, std::filesystem::path errors)
      : display_(std::move(display)), window_(std::to_string(window)), errors_(std::move(errors)) {}

  void run(const std::vector<std::string>& arguments) { run_xdotool(display_, arguments, errors_); }
  void focus_window() { run({"windowfocus", "--sync", window_}); }
  void type(const std::string& text, const std::string& delay_ms = kKeyDelayMs) {
    run({"type", "--delay", delay_ms, text});
  }
  // One key by its X name ("Tab", "Return", "space"), pressed and released.
  void key(const std::string& name) { run({"key", name}); }
  void click(const nlohmann::json& at) {
    run({"mousemove", "--window", window_, x(at), y(at), "click", "1"});
  }
  void shift_double_click(const nlohmann::json& at) {
    run({"keydown", "shift", "mousemove", "--window", window_, x(at), y(at), "click", "--repeat",
         "2", "--delay", "80", "1", "keyup", "shift"});
  }
  // Puts the pointer at `at` and leaves it there.
  void aim(const nlohmann::json& at) {
    run({"mousemove", "--window", window_, "--sync", x(at), y(at)});
  }
  // Moves the pointer a pixel down: a pointer event that comes after every earlier one, as the
  // window keeps them in order.
  void nudge() { run({"mousemove_relative", "--", "0", "1"}); }
  // `count` presses of `button` (1 the left one, 5 the wheel turned down) where the pointer
  // is, `delay_ms` apart.
  void press_button(int button, int count, int delay_ms) {
    run({"click", "--repeat", std::to_string(count), "--delay", std::to_string(delay_ms),
         std::to_string(button)});
  }

 private:
  static std::string x(const nlohmann::json& at) { return std::to_string(at[0].get<int>()); }
  static std::string y(const nlohmann::json& at) { return std::to_string(at[1].get<int>()); }

  std::string display_;
  std::string window_;
  std::filesystem::path errors_;
};

}  // namespace mg::test
