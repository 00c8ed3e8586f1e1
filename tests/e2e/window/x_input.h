#pragma once
// Real X input through XTEST (xdotool), to the window that has the keyboard focus.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app_window_test.h"
#include "pointer.h"

namespace mg::test {

// About 30 keys a second, a fast typist's pace.
inline constexpr const char* kKeyDelayMs = "33";

class Typist {
 public:
  Typist(std::string display, XWindowId window, std::filesystem::path errors)
      : display_(std::move(display)), window_(std::to_string(window)), errors_(std::move(errors)) {}

  void run(std::vector<std::string> arguments) { run_xdotool(display_, std::move(arguments), errors_); }
  void focus_window() { run({"windowfocus", "--sync", window_}); }
  void type(const std::string& text) { run({"type", "--delay", kKeyDelayMs, text}); }
  // One key by its X name ("Tab", "Return", "space"), pressed and released.
  void key(const std::string& name) { run({"key", name}); }
  void click(const nlohmann::json& at) {
    run({"mousemove", "--window", window_, x(at), y(at), "click", "1"});
  }
  void shift_double_click(const nlohmann::json& at) {
    run({"keydown", "shift", "mousemove", "--window", window_, x(at), y(at), "click", "--repeat",
         "2", "--delay", "80", "1", "keyup", "shift"});
  }

 private:
  static std::string x(const nlohmann::json& at) { return std::to_string(at[0].get<int>()); }
  static std::string y(const nlohmann::json& at) { return std::to_string(at[1].get<int>()); }

  std::string display_;
  std::string window_;
  std::filesystem::path errors_;
};

}  // namespace mg::test
