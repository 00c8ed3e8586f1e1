#pragma once
// The program on a virtual X display of the test's own, with a private data, home and temporary
// folder, and the waits every real-window test starts with.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "inspector.h"
#include "window_environment.h"
#include "x_windows.h"
#include "xvfb.h"

namespace mg::test {

// How long one step (a start, a page script, a close) may take on a loaded machine before a test
// calls it hung. Tests that measure a bound of the program's own check that bound apart.
inline constexpr std::chrono::seconds kStepBound{60};

// Asks `condition` every `step` until it holds or `bound` has passed; answers whether it held.
template <class Condition>
bool holds_within(std::chrono::milliseconds bound, Condition condition,
                  std::chrono::milliseconds step = std::chrono::milliseconds(50)) {
  const auto end = std::chrono::steady_clock::now() + bound;
  for (;; std::this_thread::sleep_for(step)) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
  }
}

class AppWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    auto display = Xvfb::start();
    ASSERT_TRUE(display.ok()) << display.error();
    xvfb_ = std::move(*display);
    dir_ = std::filesystem::temp_directory_path() / ("mg-window-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_ / "tmp");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The program runs once per session bus: by default each test's copy gets a bus address of
  // its own that leads nowhere, so that copies of parallel tests never meet on a desktop's bus.
  // With `inspector_port` 0 the program opens no inspector.
  Result<ChildProcess> start_app(int inspector_port, const std::string& session_bus = {},
                                 const std::filesystem::path& errors = {}) {
    return ChildProcess::start(
        {MG_APP_EXECUTABLE},
        window_environment(xvfb_->display(), dir_, inspector_port, session_bus),
        errors.empty() ? dir_ / "stderr.txt" : errors);
  }

  // The program with its inspector on a port of its own. A port found free may be taken by
  // another program before this one binds it: WebKit then says so on the error stream and opens
  // no inspector, and the program is started again on another port. Nothing when it never
  // listens, or ends.
  struct Inspected {
    ChildProcess app;
    int port;
  };
  std::optional<Inspected> start_inspected(const std::string& session_bus = {}) {
    for (int attempt = 0; attempt < 5; ++attempt) {
      const int port = free_local_port();
      auto app = start_app(port, session_bus);
      EXPECT_TRUE(app.ok()) << app.error();
      if (!app.ok()) return std::nullopt;
      const std::string refused =
          "Failed to start remote inspector server on 127.0.0.1:" + std::to_string(port);
      bool listening = false;
      holds_within(kStepBound, [&] {
        listening = listens_on(app->pid(), port);
        return listening || !app->running() ||
               read_text_file(dir_ / "stderr.txt").find(refused) != std::string::npos;
      });
      if (listening) return Inspected{std::move(*app), port};
      if (!app->running()) break;
    }
    ADD_FAILURE() << "the program opened no inspector: " << read_text_file(dir_ / "stderr.txt");
    return std::nullopt;
  }

  // The main window: GTK also maps nothing but keeps a small leader window of the same title.
  std::optional<TopLevelWindow> wait_for_main_window(XDisplay& x, std::chrono::seconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      for (const TopLevelWindow& window : x.windows_titled("marrowgate")) {
        if (window.width == 1280 && window.height == 800 && window.viewable) return window;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
  }

  // The view starts on a blank page and then loads the bundle's start page.
  bool wait_for_start_page(Inspector& inspector, std::chrono::seconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      auto location = inspector.evaluate("document.readyState === 'complete' && location.href",
                                         std::chrono::seconds(2));
      if (location.ok() && *location == "marrowgate://localhost/index.html") return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  // The program started, its window shown and its page driven: what most tests begin with.
  struct Running {
    ChildProcess app;
    XDisplay x;
    TopLevelWindow window;
    std::unique_ptr<Inspector> inspector;
  };
  std::optional<Running> launch(const std::string& session_bus = {}) {
    auto inspected = start_inspected(session_bus);
    auto x = XDisplay::open(xvfb_->display());
    EXPECT_TRUE(x.ok()) << x.error();
    if (!inspected || !x.ok()) return std::nullopt;
    const auto window = wait_for_main_window(*x, kStepBound);
    EXPECT_TRUE(window.has_value()) << read_text_file(dir_ / "stderr.txt");
    auto inspector = Inspector::connect(inspected->port, kStepBound);
    EXPECT_TRUE(inspector.ok()) << inspector.error();
    if (!window || !inspector.ok()) return std::nullopt;
    const bool started = wait_for_start_page(**inspector, kStepBound);
    EXPECT_TRUE(started);
    if (!started) return std::nullopt;
    return Running{std::move(inspected->app), std::move(*x), *window, std::move(*inspector)};
  }

  // Desktop settings the program's toolkit reads at start, one "key=value" a line, for the next
  // launch.
  void set_desktop_settings(const std::string& lines) {
    std::filesystem::create_directories(dir_ / ".config" / "gtk-3.0");
    std::ofstream(dir_ / ".config" / "gtk-3.0" / "settings.ini") << "[Settings]\n" << lines;
  }

  // Every file below the private data folder whose name ends in `suffix`.
  std::vector<std::filesystem::path> data_files(const std::string& suffix) const {
    std::vector<std::filesystem::path> found;
    if (!std::filesystem::exists(dir_ / "data")) return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_ / "data")) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name.ends_with(suffix)) found.push_back(entry.path());
    }
    return found;
  }

  std::unique_ptr<Xvfb> xvfb_;
  std::filesystem::path dir_;
};

}  // namespace mg::test
