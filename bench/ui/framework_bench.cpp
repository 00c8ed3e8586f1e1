// The framework's own cost, natively on the in-memory document: rendering and patching a keyed
// list of 500 rows after one change, one input event on a controlled field, the table
// operations of the browser benchmark on the same application, mounting and removing many
// readers of one context (the time per reader should not grow with their number), and leaving a
// screen of many cards (timed beside mounting the same screen).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench_app.h"
#include "framework/component.h"
#include "framework/context.h"
#include "framework/hooks.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

struct ListProps {
  std::vector<std::string>* labels;
  int version;
};

VNode row_list(const ListProps& props) {
  Children items;
  items.reserve(props.labels->size());
  for (std::size_t i = 0; i < props.labels->size(); ++i) {
    items.push_back(h("li", {key("row-" + std::to_string(i)), class_name("row")},
                      {h("span", {class_name("label")}, (*props.labels)[i]),
                       h("button", {class_name("btn-secondary")}, "Remove")}));
  }
  return h("ul", {id("rows")}, std::move(items));
}

void BM_KeyedListOneRowChanged(benchmark::State& state) {
  MemoryDom dom;
  Renderer renderer(dom);
  std::vector<std::string> labels;
  for (int i = 0; i < 500; ++i) labels.push_back("Row " + std::to_string(i));
  int version = 0;
  renderer.render(dom.body(), component(row_list, ListProps{&labels, version}));
  for (auto _ : state) {
    labels[(version * 7) % 500] += "!";
    renderer.render(dom.body(), component(row_list, ListProps{&labels, ++version}));
  }
}
BENCHMARK(BM_KeyedListOneRowChanged)->Unit(benchmark::kMicrosecond);

VNode field(const int&) {
  auto [text, set_text] = use_state<std::string>("");
  return h("input", {id("field"), type("text"), value(text),
                     on_input([set = set_text](const Event& e) { set(e.value); })});
}

void BM_ControlledFieldInput(benchmark::State& state) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), component(field, 0));
  const NodeId input = dom.by_id("field");
  std::string text;
  for (auto _ : state) {
    text += 'a';
    dom.type(input, text);
  }
}
BENCHMARK(BM_ControlledFieldInput)->Unit(benchmark::kMicrosecond);

// One table operation timed after an untimed set-up, on the browser benchmark's application.
template <void (*SetUp)(), void (*Run)()>
void BM_Table(benchmark::State& state) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), component(bench::bench_app));
  for (auto _ : state) {
    state.PauseTiming();
    SetUp();
    state.ResumeTiming();
    Run();
  }
}

void clear_then_create() {
  bench::clear_rows();
  bench::create_rows(1000);
}
void nothing() {}
void create_1000() { bench::create_rows(1000); }
void remove_middle() { bench::remove_row(500); }
void change_a_row() {
  static int round = 0;
  bench::change_row(7 * ++round);
}

BENCHMARK(BM_Table<bench::clear_rows, create_1000>)
    ->Name("BM_TableCreate1000")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Table<clear_then_create, bench::update_every_tenth>)
    ->Name("BM_TableUpdateEveryTenth")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Table<clear_then_create, bench::swap_rows>)
    ->Name("BM_TableSwapTwo")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Table<clear_then_create, remove_middle>)
    ->Name("BM_TableRemoveOne")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Table<clear_then_create, bench::clear_rows>)
    ->Name("BM_TableClear1000")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Table<nothing, change_a_row>)
    ->Name("BM_ListOneRowOf500Changed")
    ->Unit(benchmark::kMicrosecond);

const Context<int> shared_number;

VNode number_reader(const int& index) {
  const int* number = use_context(shared_number);
  return h("i", {}, std::to_string(index + (number ? *number : 0)));
}

// Mounts N readers of one context below its provider, then removes them all (inside one list,
// so that the in-memory document detaches one node).
void BM_ContextReadersMountAndRemove(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  MemoryDom dom;
  Renderer renderer(dom);
  for (auto _ : state) {
    Children readers;
    readers.reserve(count);
    for (int i = 0; i < count; ++i) readers.push_back(memo(number_reader, i, std::to_string(i)));
    renderer.render(dom.body(),
                    h("div", {}, {provide(shared_number, 1, {h("ul", {}, std::move(readers))})}));
    renderer.render(dom.body(), h("div", {}, {provide(shared_number, 1, {})}));
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ContextReadersMountAndRemove)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A card as the library shows it: a memoised component of nested elements, texts and handlers.
VNode card(const int& index) {
  const std::string name = "Runner number " + std::to_string(index);
  return h(
      "div", {class_name("character-card")},
      {h("div", {class_name("character-card-info")},
         {h("span", {class_name("character-name")}, name),
          h("span", {class_name("character-meta")}, "Elf - Street Samurai"),
          h("span", {class_name("character-modified")}, "2026-12-01T10:00:00.000Z")}),
       h("div", {class_name("character-card-actions")},
         {h("button",
            {class_name("btn-primary"), on_click([name] { benchmark::DoNotOptimize(name); })},
            "Open"),
          h("button",
            {class_name("btn-secondary"), on_click([name] { benchmark::DoNotOptimize(name); })},
            "PDF"),
          h("button",
            {class_name("btn-danger"), on_click([name] { benchmark::DoNotOptimize(name); })},
            "Delete")})});
}

VNode screen_of_cards(int count) {
  Children cards;
  cards.reserve(count);
  for (int i = 0; i < count; ++i) cards.push_back(memo(card, i, "card-" + std::to_string(i)));
  return h("div", {class_name("home-screen")},
           {h("main", {class_name("character-library")}, std::move(cards))});
}

// Replaces a screen of N cards by another screen (as "Open" does), timed alone; the counter gives
// it as a ratio to mounting the same screen in the same iteration.
void BM_LeaveScreenOfCards(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  MemoryDom dom;
  Renderer renderer(dom);
  double mount_total = 0;
  double leave_total = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    renderer.render(dom.body(), h("section", {}, {screen_of_cards(count)}));
    auto mounted = std::chrono::steady_clock::now();
    renderer.render(dom.body(), h("section", {}, {h("div", {class_name("wizard-layout")})}));
    auto left = std::chrono::steady_clock::now();
    mount_total += std::chrono::duration<double>(mounted - start).count();
    const double leave = std::chrono::duration<double>(left - mounted).count();
    leave_total += leave;
    state.SetIterationTime(leave);
  }
  state.counters["to_mount"] = leave_total / mount_total;
}
BENCHMARK(BM_LeaveScreenOfCards)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg::ui
