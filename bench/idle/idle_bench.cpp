// The real window at rest against a bare GTK + WebKitGTK window showing a static page, started
// alternately on one virtual display: the share of one core each uses over a quiet period on the
// home screen with a library of many characters and on each wizard page; and, as the floor that
// no moving sweep can go below, the home screen with the sweep held still; and the bare window
// again with the program's sweep band alone added, which is what the band's frames cost the web
// view by themselves. Each figure is the median over the rounds; the excess is the share less
// the bare window's.
//
//   mg_idle_bench [rounds] [characters] [stylesheet file laid over the shipped one]
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench_stage.h"
#include "process_tree.h"
#include "sweep_band.h"
#include "window_run.h"

namespace {

using namespace std::chrono_literals;
using mg::bench::WindowRun;

constexpr auto kIdlePeriod = 10s;
constexpr auto kCalm = 1s;  // after a screen is shown, before its rest is measured
constexpr auto kSettle = 30s;  // after start: the web process stays busy for a while on a loaded machine
constexpr const char* kHeldSweep = ".crt-sweep { animation-play-state: paused; }";
// The bare page with the program's moving band and nothing else of it: what the band's frames
// alone cost the web view.
constexpr const char* kBareWithBand = "bare window + sweep band";

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Shares of one core at rest by process name: the window program, the web view's processes and
// the virtual display ("Xvfb") that draws what they send.
using Rest = std::map<std::string, double>;
using Series = std::map<std::string, std::vector<Rest>>;
constexpr const char* kXserver = "Xvfb";

std::string name_of(int pid) {
  std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

// What every process this benchmark started (only one window program runs at a time) uses at
// rest after a calm spell of `calm`.
Rest rest(std::chrono::milliseconds calm = kCalm) {
  mg::test::pump_events_for(calm);
  std::map<std::string, std::vector<int>> pids;
  for (int pid : mg::bench::process_tree(getpid())) {
    if (pid != getpid()) pids[name_of(pid)].push_back(pid);
  }
  Rest before;
  for (const auto& [name, group] : pids) before[name] = mg::bench::cpu_seconds(group);
  const auto start = std::chrono::steady_clock::now();
  mg::test::pump_events_for(kIdlePeriod);
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Rest shares;
  for (const auto& [name, group] : pids) shares[name] = (mg::bench::cpu_seconds(group) - before[name]) / elapsed;
  return shares;
}

double window_share(const Rest& shares) {
  double sum = 0;
  for (const auto& [name, share] : shares) sum += name == kXserver ? 0 : share;
  return sum;
}

// Adds a style element holding `css` to the page, or removes it again when `css` is empty.
mg::Status style_page(mg::test::Inspector& page, const std::string& id, const std::string& css) {
  const std::string script =
      "(() => { document.getElementById('" + id + "')?.remove(); const css = " + nlohmann::json(css).dump() +
      "; if (css) { const s = document.createElement('style'); s.id = '" + id + "'; s.textContent = css;"
      " document.head.append(s); } return true; })()";
  auto styled = page.evaluate(script, 10s);
  if (!styled.ok()) return mg::Error{"cannot style the page: " + styled.error()};
  return {};
}

// Clicks the element `target` names and waits until the script condition `shown` holds.
mg::Status click_and_wait(mg::test::Inspector& page, const std::string& target, const std::string& shown) {
  auto done = page.evaluate("new Promise((resolve) => { " + target + ".click();"
                            " const wait = () => (" + shown + ") ? resolve(true) : setTimeout(wait, 10);"
                            " wait(); })", 30s);
  if (!done.ok()) return mg::Error{"no " + shown + " after a click: " + done.error()};
  return {};
}

mg::Status measure_app(const std::string& display, const std::filesystem::path& home,
                       const std::string& usable, const std::string& laid_over, Series& series) {
  auto run = WindowRun::start(MG_APP_EXECUTABLE, display, home, "marrowgate:", usable);
  if (!run.ok()) return mg::Error{"app: " + run.error()};
  auto& page = (*run)->page();
  if (auto styled = style_page(page, "bench-laid-over", laid_over); !styled) return styled;
  series["home screen"].push_back(rest(kSettle));
  if (auto held = style_page(page, "bench-held", kHeldSweep); !held) return held;
  series["home screen, sweep held"].push_back(rest());
  if (auto moving = style_page(page, "bench-held", ""); !moving) return moving;
  if (auto opened = click_and_wait(page, "document.querySelector('.character-card .btn-primary')",
                                   "document.querySelector('.wizard-layout .step-content')");
      !opened) {
    return opened;
  }
  for (int step = 0; step < 6; ++step) {
    const std::string tab = "document.querySelectorAll('.stepper-step')[" + std::to_string(step) + "]";
    if (auto shown = click_and_wait(page, tab, tab + ".classList.contains('active')"); !shown) return shown;
    series["wizard step " + std::to_string(step + 1)].push_back(rest());
  }
  return {};
}

mg::Status measure_bare(const std::string& display, const std::filesystem::path& home, Series& series) {
  auto run = WindowRun::start(MG_BARE_WINDOW, display, home, "bare:", "document.querySelector('h1') !== null");
  if (!run.ok()) return mg::Error{"bare window: " + run.error()};
  series["bare window"].push_back(rest(kSettle));
  auto band = mg::bench::sweep_band_script(mg::test::read_text_file(MG_STYLESHEET));
  if (!band) return std::move(band).take_error();
  if (auto added = (*run)->page().evaluate(*band, 10s); !added.ok()) {
    return mg::Error{"cannot add the band: " + added.error()};
  }
  series[kBareWithBand].push_back(rest());
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const int characters = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
  const std::string laid_over = argc > 3 ? mg::test::read_text_file(argv[3]) : "";

  auto stage = mg::bench::stage_bench("mg-idle-bench", characters, MG_BENCH_CHARACTER);
  if (!stage.ok()) {
    std::fprintf(stderr, "%s\n", stage.error().c_str());
    return 1;
  }
  const auto& [xvfb, home, cards] = *stage;

  Series series;
  for (int i = 0; i < rounds; ++i) {
    // Alternate which program goes first, so neither always meets a warm cache.
    for (int turn = 0; turn < 2; ++turn) {
      const bool app = (turn == 0) == (i % 2 == 0);
      auto measured = app ? measure_app(xvfb->display(), home, cards, laid_over, series)
                          : measure_bare(xvfb->display(), home, series);
      // On a loaded machine a start may fail; the rounds that ran still count.
      if (!measured) std::fprintf(stderr, "round %d: %s\n", i + 1, measured.error().c_str());
    }
  }
  const auto of = [&](const std::string& screen, const std::string& process) {
    std::vector<double> values;
    for (const Rest& shares : series[screen]) {
      const auto found = shares.find(process);
      values.push_back(process.empty() ? window_share(shares) : found == shares.end() ? 0 : found->second);
    }
    return median(values);
  };
  const double bare = of("bare window", "");
  std::printf("at rest over %lld s, medians of %d rounds, %d characters: share of one core used by the\n"
              "window and web view's processes (excess over the bare window), then by each process:\n",
              static_cast<long long>(kIdlePeriod.count()), rounds, characters);
  for (const auto& [screen, values] : series) {
    const double window = of(screen, "");
    std::printf("  %-24s %.4f (%+.4f) ", screen.c_str(), window, window - bare);
    for (const auto& [process, share] : values.front()) std::printf(" %s %.4f", process.c_str(), of(screen, process));
    std::printf("\n");
  }
  std::printf("home screen against the bare window with the band alone: %.2fx\n",
              of("home screen", "") / of(kBareWithBand, ""));
  std::filesystem::remove_all(home);
}
