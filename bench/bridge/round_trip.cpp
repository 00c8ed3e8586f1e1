// Times page calls of a command that does nothing, through the injected host API, the message
// handler, the router, the worker pool and the main loop back to the page's promise.

#include <cstdio>
#include <string>

#include "host/bridge/page_bridge.h"
#include "host/shell/gtk/page_channel.h"
#include "test_window.h"

namespace {

using namespace mg;
using namespace mg::host;

// The command ignores its empty arguments and replies with a JSON null, so each timed call carries
// almost no payload in either direction.
Result<Reply> noop(AppHandle&, const NoArguments&) { return Reply{nlohmann::json(nullptr)}; }

// Implements every service the app handle and the page bridge take, each failing with "none" or
// doing nothing, so a command can never reach a real path, dialog or opener.
struct NoServices : PathService, DialogService, OpenerService, PageDialogs {
  Result<std::filesystem::path> app_data_dir() override { return Error{"none"}; }
  Result<std::optional<std::filesystem::path>> pick_file(const std::vector<FileFilter>&) override {
    return Error{"none"};
  }
  Result<std::optional<std::filesystem::path>> save_file(const std::vector<FileFilter>&,
                                                         const std::string&) override {
    return Error{"none"};
  }
  Result<bool> confirm(const Question&) override { return Error{"none"}; }
  Status open_path(const std::filesystem::path&) override { return Error{"none"}; }
  Status open_url(std::string_view) override { return Error{"none"}; }
  void show_message(const std::string&) override {}
  // Answers false at once and synchronously, so a page waiting on a yes/no question is never left
  // pending.
  void ask_yes_no(const std::string&, std::function<void(bool)> answer) override { answer(false); }
};

}  // namespace

int main() {
  // Without a display GTK cannot start, so the bench exits with status 1 before any window is
  // made.
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  // Serves the one-page bundle under the same scheme and host the bridge is given below, so the
  // page it loads is the one the bridge answers.
  testing_window::serve_test_bundle({{"mgtest://app/index.html", "<!doctype html><p>bench</p>"}});
  NoServices services;
  AppHandle app{services, services, services};
  const std::vector<CommandEntry> table{command_entry<noop>("noop")};
  WorkerPool pool(4, 8);
  WorkerPool lane(1, 1);
  RouterSetup router{table, app, pool, lane};
  {
    // The window, channel and bridge are destroyed at the end of this block, in reverse order,
    // while the router and the pools they refer to are still alive.
    testing_window::TestWindow window;
    shell::GtkPageChannel page(window.view());
    PageBridge bridge(page, {{"mgtest", "app"}, "benchkey", router, services, services});
    if (!window.load("mgtest://app/index.html")) {
      std::fprintf(stderr, "the bench page did not load\n");
      return 1;
    }
    // The script warms up with 200 calls, then times 5,000 calls awaited one by one and 5,000
    // started together; each figure is elapsed milliseconds times 1000 over the count, e.g. 2,500
    // ms for 5,000 calls gives 500.0 us per call.
    const std::string result = window.run_script(R"(
      const invoke = window.marrowgate.invoke;
      for (let i = 0; i < 200; i++) await invoke("noop", null);  // warm up
      const sequential = 5000;
      let start = performance.now();
      for (let i = 0; i < sequential; i++) await invoke("noop", null);
      const one = (performance.now() - start) * 1000 / sequential;
      const batch = 5000;
      start = performance.now();
      await Promise.all(Array.from({length: batch}, () => invoke("noop", null)));
      const each = (performance.now() - start) * 1000 / batch;
      return `sequential round trip: ${one.toFixed(1)} us per call (${sequential} calls)\n` +
             `${batch} calls in flight: ${each.toFixed(1)} us per call`;)");
    std::printf("%s\n", result.c_str());
  }
  return 0;
}
