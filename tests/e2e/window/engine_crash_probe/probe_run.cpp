// Runs the bare engine window (probe_window.cpp) for a bounded time in each mode of the stress
// run, and counts the window process's ends nobody asked for by signal and exit status, with the
// kernel's new lines about faults and traps. With the inspector attached, a client drives the
// page through it as the window tests do: script bursts, clicks, typing, reloads and pauses.
// By hand, from a folder where cores may land (`ulimit -c unlimited` first):
//   probe_run --seconds=N [--mode=NAME] [--answer=now|kept|fresh] [--quiet-inspector]
//             [--window=PATH]
// `--mode` takes the modes whose names start with NAME; `--answer` is handed to the window (see
// probe_window.cpp); `--quiet-inspector` has the client evaluate
// only scripts that post no message, so that every message comes from the page's own loop;
// `--window` runs another build of the probe window.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "child_process.h"
#include "cpu_load.h"
#include "inspector.h"
#include "kernel_log.h"
#include "stress_modes.h"
#include "window_environment.h"
#include "xvfb.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Options {
  std::string window;  // the probe window's executable
  std::chrono::seconds period;
  std::string answer;  // how the window answers
  bool quiet_inspector;
};

struct Tally {
  int launches = 0;
  int evaluations = 0;
  int unattached = 0;  // launches the client could not drive
  long answered = 0;   // replies the page got to the client's bursts
  std::vector<std::string> ends;
};

class ProbeRun {
 public:
  ProbeRun(std::unique_ptr<Xvfb> xvfb, std::filesystem::path dir, Options options)
      : xvfb_(std::move(xvfb)), dir_(std::move(dir)), options_(std::move(options)) {}

  Tally run(const Mode& mode) {
    Tally tally;
    std::optional<CpuLoad> load;
    if (mode.loaded) load.emplace(options_.period + 60s);
    const auto end = Clock::now() + options_.period;
    while (Clock::now() < end) {
      const int port = mode.inspector ? free_local_port() : 0;
      auto window = start_window(port);
      ++tally.launches;
      if (!window) {
        tally.ends.push_back("could not start the window: " + window.error());
        break;
      }
      std::unique_ptr<Inspector> inspector;
      if (mode.inspector) {
        inspector = attach(port);
        if (!inspector) ++tally.unattached;
      }
      while (window->running() && Clock::now() < end) {
        if (inspector) {
          act(*inspector, tally);
          ++tally.evaluations;
        } else {
          pump_events(1s);
        }
      }
      if (!window->running()) {
        const int signal = window->end_signal();
        const auto status = window->wait_for_exit(0ms);
        tally.ends.push_back((signal != 0 ? "signal " + std::to_string(signal)
                                          : "exit status " + std::to_string(status.value_or(-1))) +
                             ", after " + std::to_string(tally.evaluations) + " evaluations: " +
                             read_text_file(dir_ / "stderr.txt").substr(0, 1000));
      }
    }
    return tally;
  }

 private:
  Result<ChildProcess> start_window(int inspector_port) {
    return ChildProcess::start({options_.window, "--answer=" + options_.answer},
                               window_environment(xvfb_->display(), dir_, inspector_port),
                               dir_ / "stderr.txt");
  }

  // The client once the page's script has run; nothing when it did not come up in time.
  std::unique_ptr<Inspector> attach(int port) {
    auto inspector = Inspector::connect(port, 60s);
    if (!inspector.ok() || !page_ready(**inspector)) return nullptr;
    return std::move(*inspector);
  }

  static bool page_ready(Inspector& inspector) {
    const auto end = Clock::now() + 30s;
    while (Clock::now() < end) {
      auto ready =
          inspector.evaluate("document.readyState === 'complete' && typeof probeBurst", 2s);
      if (ready.ok() && *ready == "function") return true;
      pump_events(100ms);
    }
    return false;
  }

  void act(Inspector& inspector, Tally& tally) {
    const auto pick = [&](int below) {
      return std::uniform_int_distribution<>(0, below - 1)(random_);
    };
    const int roll = pick(100);
    if (roll < 40 && options_.quiet_inspector) {
      (void)inspector.evaluate("document.querySelectorAll('*').length", 10s);
    } else if (roll < 40) {
      // Past the longest a late answer waits.
      auto answered = inspector.evaluate("probeBurst(" + std::to_string(1 + pick(40)) + ")", 20s);
      if (answered.ok() && answered->is_number()) tally.answered += answered->get<long>();
    } else if (roll < 60) {
      (void)inspector.evaluate("(document.getElementById('press').click(), true)", 10s);
    } else if (roll < 75) {
      (void)inspector.evaluate("(document.getElementById('field').value += 'Ash 42', true)", 10s);
    } else if (roll < 80) {
      (void)inspector.evaluate("(location.reload(), true)", 3s);
      page_ready(inspector);
    } else {
      user_pause(random_);
    }
  }

  std::unique_ptr<Xvfb> xvfb_;
  std::filesystem::path dir_;
  Options options_;
  std::mt19937 random_{std::random_device{}()};
};

int run_probe(int argc, char** argv) {
  const int seconds = std::atoi(argument_value(argc, argv, "seconds", "120").c_str());
  std::vector<Mode> modes = modes_named(argument_value(argc, argv, "mode", ""));
  if (modes.empty()) {
    std::cerr << "no such mode\n";
    return 2;
  }
  const auto has_flag = [&](std::string_view flag) {
    for (int i = 1; i < argc; ++i) {
      if (flag == argv[i]) return true;
    }
    return false;
  };
  const auto period = std::chrono::seconds(std::max(seconds / static_cast<int>(modes.size()), 10));
  auto xvfb = Xvfb::start();
  if (!xvfb.ok()) {
    std::cerr << xvfb.error() << '\n';
    return 2;
  }
  const auto dir =
      std::filesystem::temp_directory_path() / ("engine-crash-probe-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "tmp");
  ProbeRun probe(std::move(*xvfb), dir,
                 {argument_value(argc, argv, "window", PROBE_WINDOW_EXECUTABLE), period,
                  argument_value(argc, argv, "answer", "now"), has_flag("--quiet-inspector")});
  const auto faults_before = kernel_faults().size();
  std::size_t ends = 0;
  for (const Mode& mode : modes) {
    const auto started = Clock::now();
    const Tally tally = probe.run(mode);
    const double minutes = std::chrono::duration<double>(Clock::now() - started).count() / 60;
    std::cout << "probe [" << mode.name() << "] " << minutes << " min, " << tally.evaluations
              << " evaluations, " << tally.answered << " replies, " << tally.launches
              << " launches (" << tally.unattached << " not driven), " << tally.ends.size()
              << " unasked ends" << std::endl;
    for (const std::string& what : tally.ends) std::cout << "  ended: " << what << '\n';
    ends += tally.ends.size();
  }
  print_new_kernel_faults(faults_before, kernel_faults());
  std::filesystem::remove_all(dir);
  return ends == 0 ? 0 : 1;
}

}  // namespace
}  // namespace mg::test

int main(int argc, char** argv) { return mg::test::run_probe(argc, argv); }
