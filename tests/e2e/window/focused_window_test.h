#pragma once
// The program launched, its window given the keyboard focus and real X input to it: what the
// tests that drive the window as a user does start with.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "app_window_test.h"
#include "x_input.h"

namespace mg::test {

class FocusedWindowTest : public AppWindowTest {
 protected:
  void SetUp() override {
    AppWindowTest::SetUp();
    if (HasFatalFailure()) return;
    before_launch();
    auto launched = launch();
    ASSERT_TRUE(launched.has_value());
    running_.emplace(std::move(*launched));
    input_.emplace(xvfb_->display(), running_->window.id, dir_ / "xdotool.txt");
    input_->focus_window();
  }

  // What a test sets up in its private profile before the program starts.
  virtual void before_launch() {}

  Inspector& page() { return *running_->inspector; }
  // The value of `script` in the page; a script error fails the test and answers null.
  nlohmann::json evaluate(const std::string& script) {
    auto value = page().evaluate(script, kStepBound);
    EXPECT_TRUE(value.ok()) << value.error() << read_text_file(dir_ / "stderr.txt");
    return value.ok() ? *value : nlohmann::json();
  }

  std::optional<Running> running_;
  std::optional<XInput> input_;
};

}  // namespace mg::test
