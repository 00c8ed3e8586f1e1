// The real window at rest against a bare GTK + WebKitGTK window showing a static page, started
// alternately on one virtual display: the share of one core each uses over a quiet period on the
// home screen with a library of many characters and on each wizard page; on the home screen also
// with the sweep held still (the floor that no moving sweep can go below), while another window
// has the focus, while the window is unmapped, and where the desktop asks for reduced motion; and
// the bare window again with the program's sweep band alone added, which is what the band's
// frames cost the web view by themselves. A wizard step is measured once it has settled, and its
// first seconds apart. The bare window paints the way the program does,
// without compositing; the same window with the web view's default policy, which composites, is
// measured beside it. Each figure is the median over the rounds; the excess is the share less
// the bare window's.
//
//   mg_idle_bench [rounds] [characters] [stylesheet file laid over the shipped one]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench_stage.h"
#include "compositing_report.h"
#include "desktop.h"
#include "process_tree.h"
#include "sweep_band.h"
#include "window_run.h"

namespace {

using namespace std::chrono_literals;
using mg::bench::WindowRun;

constexpr auto kIdlePeriod = 10s;
constexpr auto kCalm = 1s;  // after a screen is shown, before its rest is measured
// A wizard step settles for a few seconds after it shows: the web view flashes the overlay
// scrollbar of the step's new scrolling area and fades it out, repainting it frame by frame. That
// spell is measured apart, and the step's rest after it.
constexpr auto kStepSettling = 7s;
constexpr auto kSettle =
    30s;  // after start: the web process stays busy for a while on a loaded machine
constexpr const char* kHeldSweep = ".crt-sweep { animation-play-state: paused; }";
constexpr const char* kBare = "bare window";
constexpr const char* kCompositing = ", compositing";
// The bare page with the program's moving band and nothing else of it: what the band's frames
// alone cost the web view.
constexpr const char* kWithBand = " + sweep band";
constexpr const char* kHome = "home screen";
// GTK's own setting, from which the web view answers `prefers-reduced-motion`.
constexpr const char* kNoAnimations = "[Settings]\ngtk-enable-animations=false\n";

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

// What every process this benchmark started (only one window program runs at a time) uses over
// `period` after a calm spell of `calm`.
Rest rest(std::chrono::milliseconds calm = kCalm, std::chrono::milliseconds period = kIdlePeriod) {
  mg::test::pump_events_for(calm);
  std::map<std::string, std::vector<int>> pids;
  for (int pid : mg::bench::process_tree(getpid())) {
    if (pid != getpid()) pids[name_of(pid)].push_back(pid);
  }
  Rest before;
  for (const auto& [name, group] : pids) before[name] = mg::bench::cpu_seconds(group);
  const auto start = std::chrono::steady_clock::now();
  mg::test::pump_events_for(period);
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Rest shares;
  for (const auto& [name, group] : pids)
    shares[name] = (mg::bench::cpu_seconds(group) - before[name]) / elapsed;
  return shares;
}

double window_share(const Rest& shares) {
  double sum = 0;
  for (const auto& [name, share] : shares) sum += name == kXserver ? 0 : share;
  return sum;
}

// Adds a style element holding `css` to the page, or removes it again when `css` is empty.
mg::Status style_page(mg::test::Inspector& page, const std::string& id, const std::string& css) {
  const std::string script = "(() => { document.getElementById('" + id +
                             "')?.remove(); const css = " + nlohmann::json(css).dump() +
                             "; if (css) { const s = document.createElement('style'); s.id = '" +
                             id +
                             "'; s.textContent = css;"
                             " document.head.append(s); } return true; })()";
  auto styled = page.evaluate(script, 10s);
  if (!styled.ok()) return mg::Error{"cannot style the page: " + styled.error()};
  return {};
}

// Clicks the element `target` names and waits until the script condition `shown` holds.
mg::Status click_and_wait(mg::test::Inspector& page, const std::string& target,
                          const std::string& shown) {
  auto done = page.evaluate("new Promise((resolve) => { " + target +
                                ".click();"
                                " const wait = () => (" +
                                shown +
                                ") ? resolve(true) : setTimeout(wait, 10);"
                                " wait(); })",
                            30s);
  if (!done.ok()) return mg::Error{"no " + shown + " after a click: " + done.error()};
  return {};
}

// The program's 1280 x 800 window (GTK also keeps a small unmapped leader of the same title).
mg::Result<mg::test::XWindowId> app_window(const std::string& display) {
  auto x = mg::test::XDisplay::open(display);
  if (!x.ok()) return std::move(x).take_error();
  for (const auto& window : x->windows_titled("marrowgate")) {
    if (window.width == 1280 && window.height == 800) return window.id;
  }
  return mg::Error{"no program window"};
}

// The home screen while another window has the focus, then while the window is unmapped; the
// window is shown and focused again afterwards.
mg::Status measure_out_of_sight(const std::string& display, const std::filesystem::path& home,
                                Series& series) {
  auto window = app_window(display);
  if (!window.ok()) return std::move(window).take_error();
  const auto errors = home / "desktop.txt";
  {
    auto other = mg::test::OtherWindow::focus(display, errors);
    if (!other.ok()) return std::move(other).take_error();
    series["home screen, another window focused"].push_back(rest());
  }
  if (auto focused = mg::test::focus_window(display, *window, errors); !focused) return focused;
  const std::string id = std::to_string(*window);
  if (auto hidden = mg::test::xdotool(display, {"windowunmap", "--sync", id}, errors); !hidden)
    return hidden;
  series["home screen, window unmapped"].push_back(rest());
  if (auto shown = mg::test::xdotool(display, {"windowmap", "--sync", id}, errors); !shown)
    return shown;
  return mg::test::focus_window(display, *window, errors);
}

mg::Status measure_app(const std::string& display, const std::filesystem::path& home,
                       const std::string& usable, const std::string& laid_over, Series& series) {
  auto run = WindowRun::start(MG_APP_EXECUTABLE, display, home, "marrowgate:", usable);
  if (!run.ok()) return mg::Error{"app: " + run.error()};
  auto& page = (*run)->page();
  if (auto styled = style_page(page, "bench-laid-over", laid_over); !styled) return styled;
  series[kHome].push_back(rest(kSettle));
  if (auto held = style_page(page, "bench-held", kHeldSweep); !held) return held;
  series["home screen, sweep held"].push_back(rest());
  if (auto moving = style_page(page, "bench-held", ""); !moving) return moving;
  if (auto unseen = measure_out_of_sight(display, home, series); !unseen) return unseen;
  if (auto opened = click_and_wait(page, "document.querySelector('.character-card .btn-primary')",
                                   "document.querySelector('.wizard-layout .step-content')");
      !opened) {
    return opened;
  }
  // Every step the stepper lists, however many the wizard has.
  auto steps = page.evaluate("document.querySelectorAll('.stepper-step').length", 10s);
  if (!steps.ok()) return mg::Error{"cannot count the wizard's steps: " + steps.error()};
  for (int step = 0; step < steps->get<int>(); ++step) {
    const std::string tab =
        "document.querySelectorAll('.stepper-step')[" + std::to_string(step) + "]";
    if (auto shown = click_and_wait(page, tab, tab + ".classList.contains('active')"); !shown)
      return shown;
    const std::string name = "wizard step " + std::to_string(step + 1);
    series[name + ", settling"].push_back(rest(kCalm, kStepSettling));
    series[name].push_back(rest(0s));
  }
  return {};
}

// The home screen of a start whose desktop asks for reduced motion.
mg::Status measure_reduced_motion(const std::string& display, const std::filesystem::path& home,
                                  const std::string& usable, const std::string& laid_over,
                                  Series& series) {
  const auto settings = home / ".config" / "gtk-3.0";
  std::filesystem::create_directories(settings);
  std::ofstream(settings / "settings.ini") << kNoAnimations;
  auto run = WindowRun::start(MG_APP_EXECUTABLE, display, home, "marrowgate:", usable);
  std::filesystem::remove_all(home / ".config");
  if (!run.ok()) return mg::Error{"app: " + run.error()};
  if (auto styled = style_page((*run)->page(), "bench-laid-over", laid_over); !styled)
    return styled;
  series["home screen, reduced motion"].push_back(rest(kSettle));
  return {};
}

// The bare window `program`, named `name`, then with the program's band added to its page.
mg::Status measure_bare(const char* program, const std::string& name, const std::string& display,
                        const std::filesystem::path& home, Series& series) {
  auto run =
      WindowRun::start(program, display, home, "bare:", "document.querySelector('h1') !== null");
  if (!run.ok()) return mg::Error{name + ": " + run.error()};
  series[name].push_back(rest(kSettle));
  auto band = mg::bench::sweep_band_script(mg::test::read_text_file(MG_STYLESHEET));
  if (!band) return std::move(band).take_error();
  if (auto added = (*run)->page().evaluate(*band, 10s); !added.ok()) {
    return mg::Error{"cannot add the band: " + added.error()};
  }
  series[name + kWithBand].push_back(rest());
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
  using Measure = std::function<mg::Status()>;
  const std::vector<Measure> turns = {
      [&] { return measure_app(xvfb->display(), home, cards, laid_over, series); },
      [&] { return measure_bare(MG_BARE_WINDOW, kBare, xvfb->display(), home, series); },
      [&] { return measure_reduced_motion(xvfb->display(), home, cards, laid_over, series); },
      [&] {
        return measure_bare(MG_BARE_COMPOSITING_WINDOW, std::string(kBare) + kCompositing,
                            xvfb->display(), home, series);
      },
  };
  for (int i = 0; i < rounds; ++i) {
    // Turn the order round every round, so that no start always meets a warm cache.
    for (std::size_t turn = 0; turn < turns.size(); ++turn) {
      const std::size_t which = i % 2 == 0 ? turn : turns.size() - 1 - turn;
      // On a loaded machine a start may fail; the rounds that ran still count.
      if (auto measured = turns[which](); !measured) {
        std::fprintf(stderr, "round %d: %s\n", i + 1, measured.error().c_str());
      }
    }
  }
  const auto of = [&](const std::string& screen, const std::string& process) {
    std::vector<double> values;
    for (const Rest& shares : series[screen]) {
      const auto found = shares.find(process);
      values.push_back(process.empty()         ? window_share(shares)
                       : found == shares.end() ? 0
                                               : found->second);
    }
    return median(values);
  };
  const double bare = of(kBare, "");
  std::printf(
      "at rest over %lld s, medians of %d rounds, %d characters: share of one core used by the\n"
      "window and web view's processes (excess over the bare window, which paints without\n"
      "compositing as the program does), then by each process; a wizard step from %lld s after\n"
      "it shows, and over the %lld s before (\"settling\": the overlay scrollbar's flash):\n",
      static_cast<long long>(kIdlePeriod.count()), rounds, characters,
      static_cast<long long>((kCalm + kStepSettling).count()),
      static_cast<long long>(kStepSettling.count()));
  std::printf("%s\n", mg::bench::compositing_report().c_str());
  for (const auto& [screen, values] : series) {
    const double window = of(screen, "");
    std::printf("  %-38s %.4f (%+.4f) ", screen.c_str(), window, window - bare);
    for (const auto& [process, share] : values.front())
      std::printf(" %s %.4f", process.c_str(), of(screen, process));
    std::printf("\n");
  }
  for (const std::string& reference : {std::string(kBare), std::string(kBare) + kCompositing}) {
    std::printf("home screen against the %s with the band alone: %.2fx\n", reference.c_str(),
                of(kHome, "") / of(reference + kWithBand, ""));
  }
  std::filesystem::remove_all(home);
}
