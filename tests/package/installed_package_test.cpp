// The package on the machine: installed with apt-get, the program started from its desktop entry
// on a virtual display shows its window with its icon and makes its data folder, and removing
// the package leaves every path it brought as it was before. Installing system-wide needs root.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app_window_test.h"
#include "built_package.h"
#include "child_process.h"
#include "host/start/window_icon.h"
#include "x_windows.h"
#include "xvfb.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;

inline const std::filesystem::path kInstallMarker = MG_INSTALL_MARKER;

bool installed(const std::string& package) {
  const CommandRun run = run_command({"dpkg-query", "-W", "-f=${Status}", package});
  return run.exit_code == 0 && run.output.find("install ok installed") != std::string::npos;
}

// apt-get waits a while for another installer's lock instead of failing at once.
CommandRun apt_get(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"apt-get", "-y", "-o", "DPkg::Lock::Timeout=120"});
  return run_command(arguments, {{"DEBIAN_FRONTEND", "noninteractive"}});
}

// The window icon as _NET_WM_ICON carries it: width, height, then one ARGB value a pixel.
std::vector<unsigned long> as_net_wm_icon(const host::shell::RgbaImage& image) {
  std::vector<unsigned long> values = {static_cast<unsigned long>(image.width),
                                       static_cast<unsigned long>(image.height)};
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    const auto* p = &image.pixels[i];
    values.push_back(static_cast<unsigned long>(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2]);
  }
  return values;
}

class InstalledPackageTest : public testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "installing the package system-wide needs root";
    const std::string name(host::kProductName);
    if (installed(name)) {
      GTEST_SKIP() << "a " << name << " package is installed on this machine already; "
                   << "the test leaves it as it is";
    }
    const CommandRun paths = run_command({"dpkg-deb", "-c", kPackageFile});
    ASSERT_EQ(paths.exit_code, 0) << paths.output;
    std::istringstream lines(paths.output);
    for (std::string line; std::getline(lines, line);) {
      // "drwxr-xr-x root/root 0 2026-12-17 12:00 ./usr/share/"
      const auto dot = line.find(" ./");
      if (dot == std::string::npos) continue;
      std::string path = line.substr(dot + 2);
      if (path.size() > 1 && path.back() == '/') path.pop_back();
      if (path != "/" && path != "/.") was_there_[path] = std::filesystem::exists(path);
    }
    ASSERT_FALSE(was_there_.empty());
    dir_ = std::filesystem::temp_directory_path() / ("mg-installed-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_ / "tmp");
  }

  void TearDown() override {
    if (installed_by_test_ && installed(std::string(host::kProductName))) {
      apt_get({"purge", std::string(host::kProductName)});
    }
    if (installed_by_test_ && !installed(std::string(host::kProductName))) {
      std::filesystem::remove(kInstallMarker);
    }
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  std::map<std::string, bool> was_there_;  // each path the package holds: there before?
  std::filesystem::path dir_;
  bool installed_by_test_ = false;
};

TEST_F(InstalledPackageTest, InstallsStartsFromItsDesktopEntryAndRemovesCleanly) {
  const std::string name(host::kProductName);
  // Should this test be stopped before it removes the package, the suite's clean-up finds the
  // mark and removes it.
  std::ofstream(kInstallMarker) << name << "\n";
  installed_by_test_ = true;
  const CommandRun install = apt_get({"install", std::filesystem::absolute(kPackageFile)});
  ASSERT_EQ(install.exit_code, 0) << install.output;
  ASSERT_TRUE(installed(name));
  for (const auto& [path, before] : was_there_) EXPECT_TRUE(std::filesystem::exists(path)) << path;

  auto display = Xvfb::start();
  ASSERT_TRUE(display.ok()) << display.error();
  const std::filesystem::path data_folder =
      dir_ / "data" / std::string(host::kAppIdentifier) / "marrowgate";
  {
    // The desktop starts the entry by its identifier, as its menu does.
    const CommandRun launched =
        run_command({"gtk-launch", std::string(host::kAppIdentifier)},
                    {{"DISPLAY", (*display)->display()},
                     {"WAYLAND_DISPLAY", ""},
                     {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (dir_ / "no-bus").string()},
                     {"HOME", dir_.string()},
                     {"XDG_CONFIG_HOME", (dir_ / ".config").string()},
                     {"XDG_DATA_HOME", (dir_ / "data").string()},
                     {"XDG_DATA_DIRS", "/usr/local/share:/usr/share"},
                     {"TMPDIR", (dir_ / "tmp").string()}});
    ASSERT_EQ(launched.exit_code, 0) << launched.output;

    auto x = XDisplay::open((*display)->display());
    ASSERT_TRUE(x.ok()) << x.error();
    std::optional<TopLevelWindow> window;
    holds_within(kStepBound, [&] {
      for (const TopLevelWindow& shown : x->windows_titled(name)) {
        if (shown.width == 1280 && shown.height == 800 && shown.viewable) window = shown;
      }
      return window.has_value();
    });
    ASSERT_TRUE(window.has_value()) << "no window from the installed program";
    const std::vector<unsigned long> pid = x->cardinals(window->id, "_NET_WM_PID");
    ASSERT_EQ(pid.size(), 1u);
    const int program = static_cast<int>(pid[0]);
    EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(program) + "/exe"),
              "/usr/bin/" + name);
    EXPECT_EQ(x->cardinals(window->id, "_NET_WM_ICON"), as_net_wm_icon(host::draw_window_icon()));
    EXPECT_TRUE(holds_within(kStepBound, [&] {
      return std::filesystem::is_directory(data_folder);
    })) << data_folder;

    x->request_close(window->id);
    const auto gone = [&] { return !std::filesystem::exists("/proc/" + std::to_string(program)); };
    if (!holds_within(kStepBound, gone)) {
      ADD_FAILURE() << "the program did not end when its window was closed";
      kill(program, SIGKILL);
      holds_within(kStepBound, gone);
    }
  }

  const CommandRun purge = apt_get({"purge", name});
  ASSERT_EQ(purge.exit_code, 0) << purge.output;
  EXPECT_FALSE(installed(name));
  for (const auto& [path, before] : was_there_) {
    EXPECT_EQ(std::filesystem::exists(path), before) << path;
  }
}

}  // namespace
}  // namespace mg::test
