#pragma once
// Real X input (XTEST) through xdotool on the test's own display.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app_window_test.h"

namespace mg::test {

// Runs xdotool with `arguments` on `display`; its complaints go to `errors`.
inline void run_xdotool(const std::string& display, std::vector<std::string> arguments,
                        const std::filesystem::path& errors) {
  arguments.insert(arguments.begin(), "xdotool");
  auto tool = ChildProcess::start(arguments, {{"DISPLAY", display}}, errors);
  ASSERT_TRUE(tool.ok()) << tool.error();
  ASSERT_EQ(tool->wait_for_exit(kStepBound), 0) << read_text_file(errors);
}

}  // namespace mg::test
