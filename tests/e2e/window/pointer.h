#pragma once
// Real X input (XTEST) through xdotool on the test's own display.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app_window_test.h"
#include "desktop.h"

namespace mg::test {

// Runs xdotool with `arguments` on `display`; its complaints go to `errors`.
inline void run_xdotool(const std::string& display, std::vector<std::string> arguments,
                        const std::filesystem::path& errors) {
  const Status done = xdotool(display, arguments, errors);
  ASSERT_TRUE(done.ok()) << done.error();
}

}  // namespace mg::test
