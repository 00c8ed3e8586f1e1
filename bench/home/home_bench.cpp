// The library screen's own cost natively, on the in-memory document, with 1,000 and 10,000
// characters: reading the host's listing text into summaries, the first render of the cards once
// the listing arrives, and the render after a visit to the wizard (the screen is created anew
// and lists again). Counters give each as a ratio to parsing the listing text alone, timed in
// the same iterations. The scripted page hands the screen the listing as a value written out
// again, which the browser's page does not: the two renders count that writing too. The
// browser's share (the bridge, style and layout) is in bench/pages.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "framework/component.h"
#include "framework/context.h"
#include "framework/hooks.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "framework/testing/scripted_page.h"
#include "src/library/character_summary.h"
#include "src/library/library_state.h"
#include "src/loader/game_data_provider.h"
#include "src/screens/home/home_screen.h"
#include "src/ui_state/ui_state.h"

namespace mg::ui {
namespace {

std::string listing_text(std::int64_t count) {
  nlohmann::json listing = nlohmann::json::array();
  for (std::int64_t i = 0; i < count; ++i) {
    const std::string digits = std::to_string(100000000000 + i);
    listing.push_back({{"id", "00000000-0000-4000-8000-" + digits},
                       {"name", "Runner " + std::to_string(i)},
                       {"metatype", "Elf"},
                       {"archetype", "Street Samurai"},
                       {"last_modified", "2026-12-01T10:00:00.000Z"},
                       {"file_path", ""}});
  }
  return listing.dump();
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Parsing alone, timed beside each measured step as its reference.
double parse_seconds(const std::string& text) {
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(nlohmann::json::parse(text));
  return seconds_since(start);
}

void BM_ReadListing(benchmark::State& state) {
  const std::string text = listing_text(state.range(0));
  double parse_total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto summaries = read_listing_text(text);
    if (!summaries || summaries->size() != static_cast<std::size_t>(state.range(0))) {
      state.SkipWithError("the listing did not read");
    }
    state.SetIterationTime(seconds_since(start));
    parse_total += parse_seconds(text);
  }
  state.counters["parse_ms"] = parse_total * 1000 / static_cast<double>(state.iterations());
}

// The screen as the page shows it: home while the current step is home, else the wizard's place,
// below a provided catalogue as in the page, so that what the cards do to read it is counted.
VNode ScreenSwitch() {
  auto ui = use_store(ui_store());
  if (ui->current_step == WizardStep::Home) return component(HomeScreen);
  return h("div", {class_name("wizard-layout")});
}

VNode Page() {
  static const SharedGameData catalogue = std::make_shared<const GameData>();
  return provide(game_data_context(), catalogue, {component(ScreenSwitch)});
}

struct Screen {
  ScriptedPage page;
  MemoryDom dom;
  Renderer renderer{dom};
  Screen() {
    set_page(page);
    library_store().set_summaries({});
    go_to_step(WizardStep::Home);
  }
  ~Screen() {
    renderer.unmount();
    library_store().set_summaries({});
  }
  // Answers the pending listing with `text` as the page would hand it over.
  void answer(const std::string& text) {
    if (!page.answer(nlohmann::json::parse(text))) std::abort();
  }
  std::size_t cards() const { return dom.by_class("character-card").size(); }
};

void BM_FirstRender(benchmark::State& state) {
  const std::string text = listing_text(state.range(0));
  double parse_total = 0;
  for (auto _ : state) {
    Screen screen;
    screen.renderer.render(screen.dom.body(), component(Page));
    const auto start = std::chrono::steady_clock::now();
    screen.answer(text);
    state.SetIterationTime(seconds_since(start));
    if (screen.cards() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("no cards");
    parse_total += parse_seconds(text);
  }
  state.counters["parse_ms"] = parse_total * 1000 / static_cast<double>(state.iterations());
}

void BM_RenderAfterWizard(benchmark::State& state) {
  const std::string text = listing_text(state.range(0));
  Screen screen;
  screen.renderer.render(screen.dom.body(), component(Page));
  screen.answer(text);
  double parse_total = 0;
  for (auto _ : state) {
    go_to_step(WizardStep::Step1RoleHistory);
    const auto start = std::chrono::steady_clock::now();
    go_to_step(WizardStep::Home);
    screen.answer(text);
    state.SetIterationTime(seconds_since(start));
    if (screen.cards() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("no cards");
    parse_total += parse_seconds(text);
  }
  state.counters["parse_ms"] = parse_total * 1000 / static_cast<double>(state.iterations());
}

BENCHMARK(BM_ReadListing)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstRender)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderAfterWizard)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg::ui
