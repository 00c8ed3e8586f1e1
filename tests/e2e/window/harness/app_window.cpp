/*
 * Brings up the program under test in order: a fresh Xvfb, the program on it with a private
 * environment and an inspector port, then a wait for its main window, for the inspector's page
 * target and for the start page. Any failing step returns an Error and drops the half-built
 * AppWindow. Its members are destroyed in reverse order of declaration, so the program is killed
 * before its Xvfb goes away.
 */
#include "app_window.h"

#include <chrono>
#include <thread>

namespace mg::test {
namespace {

using namespace std::chrono_literals;

// GTK also keeps a small unmapped leader window of the same title: the main one is 1280 x 800.
std::optional<XWindowId> main_window(XDisplay& x, std::chrono::seconds timeout) {
  // Polls every 50 ms until `timeout`, and takes the first window found that is both viewable and
  // exactly 1280 x 800.
  for (auto end = std::chrono::steady_clock::now() + timeout; std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(50ms)) {
    for (const TopLevelWindow& w : x.windows_titled("marrowgate")) {
      if (w.viewable && w.width == 1280 && w.height == 800) return w.id;
    }
  }
  return std::nullopt;
}

// The view shows a blank page before the bundle's start page.
bool start_page_loaded(Inspector& inspector, std::chrono::seconds timeout) {
  for (auto end = std::chrono::steady_clock::now() + timeout; std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(100ms)) {
    // The expression answers false until the document is complete and the URL after that, so one
    // check covers both; each try gets 2 s.
    auto href = inspector.evaluate("document.readyState === 'complete' && location.href", 2s);
    if (href.ok() && *href == "marrowgate://localhost/index.html") return true;
  }
  return false;
}

}  // namespace

Result<std::unique_ptr<AppWindow>> AppWindow::start(const std::string& executable,
                                                    const std::filesystem::path& dir) {
  std::unique_ptr<AppWindow> self(new AppWindow());
  auto xvfb = Xvfb::start();
  if (!xvfb.ok()) return std::move(xvfb).take_error();
  self->xvfb_ = std::move(*xvfb);
  std::filesystem::create_directories(dir / "tmp");
  self->errors_ = dir / "stderr.txt";
  const int port = free_local_port();
  // An empty WAYLAND_DISPLAY makes spawn remove the variable, which leaves DISPLAY as the only
  // display the program is given.
  auto app = ChildProcess::start({executable},
                                 {{"DISPLAY", self->xvfb_->display()},
                                  {"WAYLAND_DISPLAY", ""},
                                  {"WEBKIT_INSPECTOR_HTTP_SERVER", "127.0.0.1:" + std::to_string(port)},
                                  {"HOME", dir.string()},
                                  {"XDG_DATA_HOME", (dir / "data").string()},
                                  {"TMPDIR", (dir / "tmp").string()}},
                                 self->errors_);
  if (!app.ok()) return std::move(app).take_error();
  self->app_.emplace(std::move(*app));

  auto x = XDisplay::open(self->xvfb_->display());
  if (!x.ok()) return std::move(x).take_error();
  const std::optional<XWindowId> window = main_window(*x, 60s);
  if (!window) return Error{"no main window: " + self->errors()};
  self->window_ = *window;

  auto inspector = Inspector::connect(port, 60s);
  if (!inspector.ok()) return std::move(inspector).take_error();
  self->inspector_ = std::move(*inspector);
  if (!start_page_loaded(*self->inspector_, 30s)) {
    return Error{"the start page did not load: " + self->errors()};
  }
  return self;
}

std::string AppWindow::errors() const { return read_text_file(errors_); }

}  // namespace mg::test
