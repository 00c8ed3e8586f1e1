/*
 * Two tests start the program where it cannot start, once with no display and once over a virtual
 * display under an address-space limit, and expect exit status 101, its one line of error text and
 * no data folder. Each uses a temporary folder named by the process id as home and data home,
 * removed at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "child_process.h"
#include "xvfb.h"

namespace mg::test {
namespace {

TEST(StartFailureTest, WithoutADisplayWritesOneLineAndExits101) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("mg-start-failure-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path errors = dir / "stderr.txt";
  // Empty DISPLAY and WAYLAND_DISPLAY leave the program no display to open, and HOME and
  // XDG_DATA_HOME point into `dir`, so any data it wrote would show up there.
  auto app = ChildProcess::start({MG_APP_EXECUTABLE},
                                 {{"DISPLAY", ""},
                                  {"WAYLAND_DISPLAY", ""},
                                  {"HOME", dir.string()},
                                  {"XDG_DATA_HOME", (dir / "data").string()}},
                                 errors);
  ASSERT_TRUE(app.ok()) << app.error();
  EXPECT_EQ(app->wait_for_exit(std::chrono::seconds(30)), 101);
  const std::string text = read_text_file(errors);
  // Exactly one newline that is also the last character means exactly one line, and a size above
  // one means that line is not empty.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_TRUE(text.ends_with("\n")) << text;
  EXPECT_GT(text.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing is written before the window";
  std::filesystem::remove_all(dir);
}

// The web engine reserves several GiB of address space while it starts, 128 MiB of it before
// `main`; under a limit it stops at one reservation or another (a trap or an abort).
TEST(StartFailureTest, UnderAnAddressSpaceLimitWritesOneLineAndExits101) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("mg-start-limited-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto display = Xvfb::start();
  ASSERT_TRUE(display.ok()) << display.error();
  // Each limit, up to 3072 MiB, is under the several GiB the engine reserves, so every round ends
  // before the window.
  for (const std::uint64_t mib : {300, 360, 420, 1024, 3072}) {
    SCOPED_TRACE(std::to_string(mib) + " MiB");
    const std::filesystem::path errors = dir / "stderr.txt";
    // The bus address names a socket in `dir` that nothing here creates.
    const std::map<std::string, std::string> env = {
        {"DISPLAY", (*display)->display()},
        {"WAYLAND_DISPLAY", ""},
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (dir / "no-bus").string()},
        {"HOME", dir.string()},
        {"XDG_DATA_HOME", (dir / "data").string()}};
    // The limit is given in bytes, so 300 MiB becomes 300 * 1024 * 1024 = 314572800.
    auto app = ChildProcess::start({MG_APP_EXECUTABLE}, env, errors, mib * 1024 * 1024);
    ASSERT_TRUE(app.ok()) << app.error();
    EXPECT_EQ(app->wait_for_exit(std::chrono::seconds(60)), 101);
    const std::string text = read_text_file(errors);
    // Only the line counts: the display's drivers may add warnings of their own.
    EXPECT_NE(text.find("not enough memory to start under the address-space limit of " +
                        std::to_string(mib) + " MiB (ulimit -v)\n"),
              std::string::npos)
        << text;
    EXPECT_FALSE(std::filesystem::exists(dir / "data"));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mg::test
