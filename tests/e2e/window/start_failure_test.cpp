#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "child_process.h"

namespace mg::test {
namespace {

TEST(StartFailureTest, WithoutADisplayWritesOneLineAndExits101) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("mg-start-failure-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path errors = dir / "stderr.txt";
  auto app = ChildProcess::start({MG_APP_EXECUTABLE},
                                 {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"HOME", dir.string()},
                                  {"XDG_DATA_HOME", (dir / "data").string()}},
                                 errors);
  ASSERT_TRUE(app.ok()) << app.error();
  EXPECT_EQ(app->wait_for_exit(std::chrono::seconds(30)), 101);
  const std::string text = read_text_file(errors);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_TRUE(text.ends_with("\n")) << text;
  EXPECT_GT(text.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing is written before the window";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mg::test
