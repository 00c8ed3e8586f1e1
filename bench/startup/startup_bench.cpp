// Starts the program several times on a virtual display and reports how long each start took
// until the page painted the module's first content, and how large the embedded bundle is.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "host/bundle/embedded_asset.h"
#include "inspector.h"
#include "xvfb.h"

namespace {

using namespace std::chrono_literals;
using mg::test::ChildProcess;
using mg::test::Inspector;

// Milliseconds since the epoch at which the page painted the module's content: the paint entry
// when the view records one, else the moment the body first holds more than the inline script.
constexpr const char* kFirstContent = R"js(new Promise(resolve => {
  const own = () => [...document.body.childNodes].some(n => n.nodeName !== 'SCRIPT' &&
      (n.nodeType === Node.ELEMENT_NODE || n.textContent.trim() !== ''));
  const paint = () => performance.getEntriesByName('first-contentful-paint')[0];
  const answer = () => resolve(performance.timeOrigin + (paint() ? paint().startTime : performance.now()));
  if (own()) return answer();
  new MutationObserver((_, observer) => {
    if (own()) { observer.disconnect(); answer(); }
  }).observe(document.body, { childList: true, subtree: true });
}))js";

double epoch_ms() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::system_clock::now().time_since_epoch()).count();
}

// One start: the milliseconds from spawning the program to its first content, or a negative
// number when the start failed.
double one_start(const std::string& display, const std::filesystem::path& dir) {
  const int port = mg::test::free_local_port();
  const double spawned = epoch_ms();
  auto app = ChildProcess::start(
      {MG_APP_EXECUTABLE},
      {{"DISPLAY", display}, {"WAYLAND_DISPLAY", ""},
       {"WEBKIT_INSPECTOR_HTTP_SERVER", "127.0.0.1:" + std::to_string(port)},
       {"HOME", dir.string()}, {"XDG_DATA_HOME", (dir / "data").string()}},
      dir / "stderr.txt");
  if (!app.ok()) return -1;
  auto inspector = Inspector::connect(port, 60s);
  if (!inspector.ok()) return -1;
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto page = (*inspector)->evaluate("document.readyState === 'complete' && location.href", 2s);
    if (page.ok() && page->is_string() && page->get<std::string>().starts_with("marrowgate:")) break;
    mg::test::pump_events(100ms);
  }
  auto painted = (*inspector)->evaluate(kFirstContent, 30s);
  if (!painted.ok() || !painted->is_number()) return -1;
  return painted->get<double>() - spawned;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::size_t compressed = 0, plain = 0;
  for (const mg::host::EmbeddedAsset& asset : mg::host::embedded_assets()) {
    compressed += asset.brotli.size();
    plain += asset.size;
    std::printf("bundle file %-45.*s %9zu bytes, %8zu Brotli\n", static_cast<int>(asset.path.size()),
                asset.path.data(), asset.size, asset.brotli.size());
  }
  std::printf("bundle total %zu bytes, %zu bytes Brotli\n", plain, compressed);

  auto xvfb = mg::test::Xvfb::start();
  if (!xvfb.ok()) {
    std::fprintf(stderr, "%s\n", xvfb.error().c_str());
    return 1;
  }
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "mg-startup-bench";
  std::filesystem::create_directories(dir);
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const double ms = one_start((*xvfb)->display(), dir);
    if (ms < 0) {
      std::fprintf(stderr, "start %d failed\n", i + 1);
      return 1;
    }
    std::printf("start %d: %.0f ms from process start to the module's first content\n", i + 1, ms);
    times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  std::printf("start-up median %.0f ms, fastest %.0f ms, slowest %.0f ms over %d starts\n",
              times[times.size() / 2], times.front(), times.back(), runs);
  std::filesystem::remove_all(dir);
}
