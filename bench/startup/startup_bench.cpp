// The real program against a bare GTK + WebKitGTK window showing a static page from a custom
// scheme, started alternately on one virtual display: the time from process start to a usable
// screen (the home screen with every card of a library of many characters), what the page's
// phases cost, the share of a core each uses at rest and the resident memory of the window, web
// and network processes; then, in the real window, the listing call as the module makes it
// against the same call parsed in the page and written out again, "Open" and "Back to Library"
// against plain script building the same cards, rest on each wizard page and keystrokes in
// each. Also the size of the embedded bundle.
//
//   mg_startup_bench [starts] [characters]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "bench_stage.h"
#include "compositing_report.h"
#include "host/bundle/embedded_asset.h"
#include "window_run.h"

namespace {

using namespace std::chrono_literals;
using mg::bench::WindowRun;

constexpr auto kIdlePeriod = 10s;
constexpr auto kCalm = 1s;  // after the screen is usable, before rest is measured
// After a wizard step shows, the web view flashes the overlay scrollbar of its new scrolling area
// and fades it out; that spell is measured apart, the step's rest after it.
constexpr auto kStepSettling = 7s;

// The page's phases, in milliseconds since its navigation started.
constexpr const char* kPhases = R"js((() => {
  const entries = performance.getEntriesByType('resource');
  const of = (test) => entries.filter((e) => test(e.name));
  const end = (test) => Math.max(0, ...of(test).map((e) => e.responseEnd));
  const nav = performance.getEntriesByType('navigation')[0];
  return { origin: performance.timeOrigin, page: nav ? nav.responseEnd : 0,
           module: end((n) => n.endsWith('_bg.wasm')), catalogue: end((n) => n.includes('/assets/data/')) };
})())js";

// The program's usable condition, `cards`, noting in the page when the root frame and the home
// screen first showed (milliseconds since navigation started) and when watching began.
std::string noting_milestones(const std::string& cards) {
  return "(() => { const seen = window.__startMilestones ="
         " window.__startMilestones || { watched: performance.now() };"
         " if (!seen.frame && document.getElementById('app-wrap')) seen.frame = performance.now();"
         " if (!seen.home && document.querySelector('.home-screen')) seen.home = performance.now();"
         " return " +
         cards + "; })()";
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

double mean(const std::vector<double>& values) {
  return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

double percentile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  if (values.empty()) return 0;
  return values[std::min(values.size() - 1, static_cast<std::size_t>(values.size() * q))];
}

void print_bundle() {
  std::size_t compressed = 0, plain = 0;
  for (const mg::host::EmbeddedAsset& asset : mg::host::embedded_assets()) {
    compressed += asset.brotli.size();
    plain += asset.size;
    std::printf("bundle file %-45.*s %9zu bytes, %8zu Brotli\n",
                static_cast<int>(asset.path.size()), asset.path.data(), asset.size,
                asset.brotli.size());
  }
  std::printf("bundle total %zu bytes, %zu bytes Brotli\n", plain, compressed);
}

struct Figures {
  std::map<std::string, std::vector<double>> series;
  void add(const std::string& name, double value) { series[name].push_back(value); }
  double operator[](const std::string& name) const {
    const auto found = series.find(name);
    return found == series.end() ? 0 : median(found->second);
  }
};

// Reloads the page with the phase watcher installed before its scripts, and adds each phase's
// end (milliseconds since the reload's navigation started) to the figures as "reload <phase>".
mg::Status reload_phases(WindowRun& run, const std::string& cards, Figures& figures);

// One start of either program: its usable time, rest and memory, and for the real one its phases,
// then those of a reload to `cards` (every card shown).
mg::Status measure(const std::string& name, const std::string& program, const std::string& display,
                   const std::filesystem::path& home, const std::string& origin,
                   const std::string& usable, const std::string& cards, Figures& figures) {
  auto run = WindowRun::start(program, display, home, origin, usable);
  if (!run.ok()) return mg::Error{name + ": " + run.error()};
  figures.add(name + " usable", (*run)->usable_ms());
  // Both programs pay the engine's process starts before their page's navigation can start.
  for (const auto& [process, prefix] :
       {std::pair{"network", "WebKitNetworkPr"}, std::pair{"web", "WebKitWebProces"}}) {
    if (auto at = (*run)->process_started_ms(prefix)) {
      figures.add(name + " " + process + " process started", *at);
    }
  }
  auto phases = (*run)->page().evaluate(kPhases, 10s);
  const bool timed = phases.ok() && phases->is_object();
  if (timed) {
    figures.add(name + " navigation start",
                (*phases)["origin"].get<double>() - (*run)->spawned_epoch_ms());
  }
  if (name == "app") {
    if (timed) {
      const double navigation = figures.series["app navigation start"].back();
      figures.add("page answered", (*phases)["page"].get<double>());
      figures.add("module fetched", (*phases)["module"].get<double>());
      figures.add("catalogue fetched", (*phases)["catalogue"].get<double>());
      figures.add("page share", (*run)->usable_ms() - navigation);
    }
    auto seen = (*run)->page().evaluate("window.__startMilestones", 10s);
    if (seen.ok() && seen->is_object()) {
      for (const char* milestone : {"watched", "frame", "home"}) {
        if ((*seen)[milestone].is_number())
          figures.add(milestone, (*seen)[milestone].get<double>());
      }
    }
  }
  mg::test::pump_events_for(kCalm);
  figures.add(name + " idle", (*run)->idle_cores(kIdlePeriod));
  double total = 0;
  for (const auto& [process, bytes] : (*run)->resident_by_process()) {
    const double megabytes = static_cast<double>(bytes) / (1024 * 1024);
    figures.add(name + " memory " + process, megabytes);
    total += megabytes;
  }
  figures.add(name + " memory", total);
  if (name == "app") return reload_phases(**run, cards, figures);
  return {};
}

mg::Status reload_phases(WindowRun& run, const std::string& cards, Figures& figures) {
  const std::string watcher =
      mg::test::read_text_file(MG_WATCH_PHASES_SCRIPT) + "(() => " + cards + ");";
  auto& page = run.page();
  // The page agent runs the bootstrap script only while it is enabled.
  if (auto enabled = page.page_command("Page.enable", nlohmann::json::object(), 10s); !enabled) {
    return mg::Error{enabled.error()};
  }
  if (auto set = page.page_command("Page.setBootstrapScript", {{"source", watcher}}, 10s); !set) {
    return mg::Error{set.error()};
  }
  if (auto reloaded = page.page_command("Page.reload", nlohmann::json::object(), 10s); !reloaded) {
    return mg::Error{reloaded.error()};
  }
  // The old document may still answer for a moment, and none while the new one commits.
  std::string last;
  for (int attempt = 0; attempt < 600; ++attempt) {
    auto phases = page.evaluate("window.__phasesDone", 60s);
    last = phases.ok() ? phases->dump() : phases.error();
    if (phases.ok() && phases->is_object()) {
      for (const auto& [phase, at] : phases->items()) {
        if (at.is_number()) figures.add("reload " + phase, at.get<double>());
      }
      for (const char* table : {"asked", "requested"}) {
        for (const auto& [kind, count] : (*phases)[table].items()) {
          figures.add(std::string("reload ") + table + " " + kind, count.get<double>());
        }
      }
      return {};
    }
    mg::test::pump_events(50ms);
  }
  return mg::Error{"the reloaded page never became usable: " + last};
}

// In the real window at the library screen: "Open" and "Back to Library", each round beside the
// same cards built by plain script in the same page. Gives the plain build's median.
mg::Result<double> library_visits(mg::test::Inspector& page) {
  constexpr int kRounds = 10;
  const auto script = [](const char* path) { return mg::test::read_text_file(path); };
  // One expression, as the inspector evaluates it.
  auto visits =
      page.evaluate("(() => {\n" + script(MG_SETTLE_SCRIPT) +
                        "\nconst visits = " + script(MG_LIBRARY_VISITS_SCRIPT) +
                        ";\nconst buildCards = " + script(MG_PLAIN_CARD_MARKUP_SCRIPT) +
                        ";\nconst plainCards = " + script(MG_PLAIN_CARDS_SCRIPT) +
                        ";\nreturn visits(" + std::to_string(kRounds) + ", plainCards);\n})()",
                    300s);
  if (!visits.ok() || !visits->is_object())
    return mg::Error{"library visits failed: " + visits.error()};
  const auto of = [&](const char* name) {
    return median((*visits)[name].get<std::vector<double>>());
  };
  std::printf("library screen in the real window, medians over %d rounds:\n", kRounds);
  std::printf("  plain createElement build (reference): %.0f ms\n", of("plain"));
  std::printf("  \"Back to Library\" to cards and idle: %.0f ms, ratio %.2fx\n", of("home"),
              of("home") / of("plain"));
  std::printf("  \"Open\" to the first wizard page: %.0f ms\n", of("open"));
  return of("plain");
}

// In the real window: the listing call as the page module makes it (the host's text handed on)
// beside the same call parsed in the page and written out again, which the module once received.
mg::Status listing_call(mg::test::Inspector& page) {
  constexpr int kRounds = 30;
  auto times = page.evaluate(R"js((async () => {
    const host = window.marrowgate;
    const text = [], reparsed = [];
    for (let i = 0; i < )js" + std::to_string(kRounds) +
                                 R"js(; ++i) {
      let start = performance.now();
      await host.invokeText('list_characters', null);
      text.push(performance.now() - start);
      start = performance.now();
      JSON.stringify(await host.invoke('list_characters', null));
      reparsed.push(performance.now() - start);
    }
    return { text, reparsed };
  })())js",
                             120s);
  if (!times.ok() || !times->is_object())
    return mg::Error{"listing calls failed: " + times.error()};
  const double text = median((*times)["text"].get<std::vector<double>>());
  const double reparsed = median((*times)["reparsed"].get<std::vector<double>>());
  std::printf("the listing call in the real window, medians over %d rounds:\n", kRounds);
  std::printf("  parsed in the page and written out again (reference): %.1f ms\n", reparsed);
  std::printf("  the host's text handed on, as the module takes it: %.1f ms, ratio %.2fx\n", text,
              text / reparsed);
  return {};
}

// In the real window: the listing call, the library visits, rest on each wizard page, then the
// keystrokes script on every page. Gives the plain build of the cards' median.
mg::Result<double> screen_figures(const std::string& display, const std::filesystem::path& home,
                                  const std::string& usable) {
  auto run = WindowRun::start(MG_APP_EXECUTABLE, display, home, "marrowgate:", usable);
  if (!run.ok()) return mg::Error{"app: " + run.error()};
  auto& page = (*run)->page();
  if (auto listed = listing_call(page); !listed) return std::move(listed).take_error();
  auto plain = library_visits(page);
  if (!plain) return std::move(plain).take_error();
  auto opened = page.evaluate(R"js(new Promise((resolve) => {
    document.querySelector('.character-card .btn-primary').click();
    const shown = () => document.querySelector('.wizard-layout .step-content');
    const wait = () => shown() ? resolve(true) : setTimeout(wait, 10);
    wait();
  }))js",
                              30s);
  if (!opened.ok()) return mg::Error{"cannot open a character: " + opened.error()};
  // Every step the stepper lists, however many the wizard has.
  auto steps = page.evaluate("document.querySelectorAll('.stepper-step').length", 10s);
  if (!steps.ok()) return mg::Error{"cannot count the wizard's steps: " + steps.error()};
  for (int step = 0; step < steps->get<int>(); ++step) {
    auto shown = page.evaluate(
        "document.querySelectorAll('.stepper-step')[" + std::to_string(step) + "].click(), true",
        10s);
    if (!shown.ok()) return mg::Error{"cannot show step " + std::to_string(step + 1)};
    mg::test::pump_events_for(kCalm);
    const double settling = (*run)->idle_cores(kStepSettling);
    std::printf(
        "rest on wizard step %d from %lld s after it shows: %.4f of one core (%.4f over the"
        " %lld s before)\n",
        step + 1, static_cast<long long>((kCalm + kStepSettling).count()),
        (*run)->idle_cores(kIdlePeriod), settling, static_cast<long long>(kStepSettling.count()));
  }
  const std::string script = mg::test::read_text_file(MG_KEYSTROKES_SCRIPT);
  auto typed = page.evaluate(script + "(200)", 120s);
  if (!typed.ok() || !typed->is_object()) return mg::Error{"keystrokes failed: " + typed.error()};
  const auto reference = (*typed)["reference"].get<std::vector<double>>();
  std::printf("keystrokes in the real window, 200 events each, dispatch to patched document\n");
  std::printf("  plain field and listener (reference): mean %.3f ms\n", mean(reference));
  std::vector<double> every;
  for (const auto& entry : (*typed)["cases"]) {
    const auto times = entry["times"].get<std::vector<double>>();
    every.insert(every.end(), times.begin(), times.end());
    // This web view's clock steps by a whole millisecond, so most events read 0 or 1 ms: the
    // ratio compares means, which the steps do not bias, where a ratio of medians would not.
    std::printf("  step %d %-9s median %.3f ms, p99 %.3f ms, mean %.3f ms, ratio of means %.2fx\n",
                entry["step"].get<int>(), entry["kind"].get<std::string>().c_str(), median(times),
                percentile(times, 0.99), mean(times),
                mean(times) / std::max(mean(reference), 1e-3));
  }
  std::printf("  every event: median %.3f ms, p99 %.3f ms\n", median(every),
              percentile(every, 0.99));
  return *plain;
}

}  // namespace

int main(int argc, char** argv) {
  const int starts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const int characters = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
  print_bundle();
  std::printf("%s\n", mg::bench::compositing_report().c_str());

  auto stage = mg::bench::stage_bench("mg-startup-bench", characters, MG_BENCH_CHARACTER);
  if (!stage.ok()) {
    std::fprintf(stderr, "%s\n", stage.error().c_str());
    return 1;
  }
  const auto& [xvfb, home, cards] = *stage;
  const std::string bare_page = "document.querySelector('h1') !== null";

  Figures figures;
  for (int i = 0; i < starts; ++i) {
    // Alternate which program goes first, so neither always meets a warm cache.
    for (int turn = 0; turn < 2; ++turn) {
      const bool app = (turn == 0) == (i % 2 == 0);
      auto measured = app ? measure("app", MG_APP_EXECUTABLE, xvfb->display(), home,
                                    "marrowgate:", noting_milestones(cards), cards, figures)
                          : measure("bare", MG_BARE_WINDOW, xvfb->display(), home,
                                    "bare:", bare_page, bare_page, figures);
      if (!measured) {
        std::fprintf(stderr, "start %d: %s\n", i + 1, measured.error().c_str());
        return 1;
      }
    }
    const auto last = [&](const std::string& series) {
      const auto& values = figures.series[series];
      return values.empty() ? 0.0 : values.back();
    };
    std::printf(
        "start %d: app %.0f ms, bare window %.0f ms to a usable screen (navigation started at"
        " %.0f and %.0f ms)\n",
        i + 1, last("app usable"), last("bare usable"), last("app navigation start"),
        last("bare navigation start"));
  }
  std::printf("medians over %d alternate starts, %d characters in the library:\n", starts,
              characters);
  std::printf("  start-up: app %.0f ms, bare window %.0f ms, ratio %.2fx\n", figures["app usable"],
              figures["bare usable"], figures["app usable"] / figures["bare usable"]);
  // The web view leaves a custom scheme's fetches out of its resource timing: 0 means not recorded.
  for (const char* program : {"app", "bare"}) {
    const std::string of = program;
    std::printf(
        "  %-4s ms after spawning: network process started %.0f, web process started %.0f,"
        " navigation started %.0f\n",
        program, figures[of + " network process started"], figures[of + " web process started"],
        figures[of + " navigation start"]);
  }
  std::printf(
      "  app phases: navigation starts %.0f ms after spawning; in the page, page answered at %.0f "
      "ms,"
      " module fetched at %.0f ms, catalogue fetched at %.0f ms (0: not recorded), cards drawn"
      " at %.0f ms (the page's share)\n",
      figures["app navigation start"], figures["page answered"], figures["module fetched"],
      figures["catalogue fetched"], figures["page share"]);
  std::printf(
      "  in the page (watched from %.0f ms): root frame mounted at %.0f ms, home screen at %.0f ms,"
      " every card at %.0f ms\n",
      figures["watched"], figures["frame"], figures["home"], figures["page share"]);
  std::printf("  a reload in the real window, phase ends in ms since its navigation started:\n");
  std::vector<std::pair<double, std::string>> reload;
  for (const auto& [series, values] : figures.series) {
    if (series.starts_with("reload ")) reload.emplace_back(figures[series], series.substr(7));
  }
  std::sort(reload.begin(), reload.end());
  for (const auto& [at, phase] : reload) {
    if (phase.starts_with("asked ") || phase.starts_with("requested ")) continue;
    std::printf("    %-32s %.0f\n", phase.c_str(), at);
  }
  for (const auto& [count, phase] : reload) {
    if (phase.starts_with("asked "))
      std::printf("    the page fetched %s %.0f times\n", phase.c_str() + 6, count);
  }
  std::printf("  at rest over %lld s: app %.4f, bare window %.4f of one core\n",
              static_cast<long long>(kIdlePeriod.count()), figures["app idle"],
              figures["bare idle"]);
  std::printf(
      "  resident memory (window, web, network): app %.0f MB, bare window %.0f MB, ratio %.2fx\n",
      figures["app memory"], figures["bare memory"],
      figures["app memory"] / figures["bare memory"]);
  for (const char* process : {"window", "web", "network"}) {
    const std::string app = std::string("app memory ") + process;
    const std::string bare = std::string("bare memory ") + process;
    std::printf("    %-7s process: app %.0f MB, bare window %.0f MB, ratio %.2fx\n", process,
                figures[app], figures[bare], figures[app] / figures[bare]);
  }

  auto plain = screen_figures(xvfb->display(), home, cards);
  if (!plain) {
    std::fprintf(stderr, "%s\n", plain.error().c_str());
    return 1;
  }
  // The start's reference with a library: the bare window's start plus the same cards built by
  // plain script in the same page.
  const double reference = figures["bare usable"] + *plain;
  std::printf(
      "start-up against the bare window plus plain script's cards: app %.0f ms, reference %.0f ms"
      " (%.0f + %.0f), ratio %.2fx\n",
      figures["app usable"], reference, figures["bare usable"], *plain,
      figures["app usable"] / reference);
  std::filesystem::remove_all(home);
}
