/*
 * Starts a window program with its own display, home directory and web inspector port, then
 * measures how long its page takes to become usable and what its processes cost afterwards.
 * `start` records the wall-clock spawn time and connects to the inspector. It polls until the
 * page's address begins with `origin`, then evaluates a promise that resolves at the first drawn
 * frame after the `usable` condition holds. The idle and memory measurements look up the processes
 * below the spawned pid each time they are called.
 */
#include "window_run.h"

#include <thread>

#include "process_tree.h"

namespace mg::bench {
namespace {

using namespace std::chrono_literals;

// Wall-clock time rather than a steady clock, because it is compared with the page's
// `performance.timeOrigin + performance.now()`, which counts from the same epoch.
double epoch_ms() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Milliseconds since the epoch at which `condition` first held in the page and the next frame was
// drawn; watched from the moment the page's address is ours.
std::string when_usable(const std::string& condition) {
  // The condition is spliced in as script text and checked once at once, then again on every
  // child-list mutation anywhere in the document. Resolving waits one animation frame, so the time
  // includes drawing.
  return "new Promise(resolve => {\n"
         "  const ready = () => " +
         condition +
         ";\n"
         "  const answer = () => requestAnimationFrame(() =>\n"
         "      resolve(performance.timeOrigin + performance.now()));\n"
         "  if (ready()) return answer();\n"
         "  new MutationObserver((_, observer) => {\n"
         "    if (ready()) { observer.disconnect(); answer(); }\n"
         "  }).observe(document, { childList: true, subtree: true });\n"
         "})";
}

}  // namespace

Result<std::unique_ptr<WindowRun>> WindowRun::start(const std::string& program,
                                                    const std::string& display,
                                                    const std::filesystem::path& home,
                                                    const std::string& origin,
                                                    const std::string& usable) {
  const int port = test::free_local_port();
  // Taken just before spawning, so `usable_ms_` also includes the cost of starting the process.
  const double spawned = epoch_ms();
  auto process = test::ChildProcess::start(
      {program},
      {{"DISPLAY", display},
       {"WAYLAND_DISPLAY", ""},
       // The program runs once per session bus: this copy must not meet one on the desktop's.
       {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home / "no-bus").string()},
       {"WEBKIT_INSPECTOR_HTTP_SERVER", "127.0.0.1:" + std::to_string(port)},
       {"HOME", home.string()},
       {"XDG_DATA_HOME", (home / "data").string()}},
      home / "stderr.txt");
  if (!process.ok()) return Error{"cannot start " + program + ": " + process.error()};
  auto inspector = test::Inspector::connect(port, 60s);
  if (!inspector.ok()) return Error{"no inspector: " + inspector.error()};
  std::unique_ptr<WindowRun> run(new WindowRun(std::move(*process), std::move(*inspector)));
  run->spawned_epoch_ms_ = spawned;
  // Waiting for the origin first keeps the usable watch off an earlier page whose document would
  // be replaced.
  const std::string ours = "location.href.startsWith('" + origin + "')";
  // Failed or non-boolean evaluations just retry. There are up to 3001 attempts with 5 ms of event
  // pumping between them, and each evaluation may wait up to 2 s.
  for (int attempt = 0;; ++attempt) {
    auto page = run->inspector_->evaluate(ours, 2s);
    if (page.ok() && page->is_boolean() && page->get<bool>()) break;
    if (attempt == 3000) return Error{"the page never reached " + origin};
    test::pump_events(5ms);
  }
  auto at = run->inspector_->evaluate(when_usable(usable), 60s);
  if (!at.ok() || !at->is_number()) return Error{"the page never became usable"};
  // For example, a spawn at epoch 1000.0 ms and a page answer of 1850.5 ms give 850.5 ms.
  run->usable_ms_ = at->get<double>() - spawned;
  return run;
}

// The process list is taken once before the period, so processes started during it are not
// counted. Dividing by the measured elapsed time rather than `period` allows for pumping that
// overruns: 0.3 CPU seconds over 2 s gives 0.15.
double WindowRun::idle_cores(std::chrono::milliseconds period) {
  const auto processes = process_tree(process_.pid());
  const double before = cpu_seconds(processes);
  const auto start = std::chrono::steady_clock::now();
  test::pump_events_for(period);
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return (cpu_seconds(processes) - before) / elapsed;
}

std::optional<double> WindowRun::process_started_ms(const std::string& prefix) {
  return started_after_ms(process_.pid(), prefix);
}

std::map<std::string, std::uint64_t> WindowRun::resident_by_process() {
  std::map<std::string, std::uint64_t> bytes;
  for (int pid : process_tree(process_.pid())) {
    const std::string name = command_name(pid);
    // The prefixes are fifteen characters, the length Linux keeps of a command name. Several web
    // processes add into one "web" entry.
    const std::string kind = pid == process_.pid()                 ? "window"
                             : name.starts_with("WebKitWebProces") ? "web"
                             : name.starts_with("WebKitNetworkPr") ? "network"
                                                                   : name;
    bytes[kind] += bench::resident_bytes({pid});
  }
  return bytes;
}

}  // namespace mg::bench
