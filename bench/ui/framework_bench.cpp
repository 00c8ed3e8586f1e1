// The framework's own cost, natively on the in-memory document: rendering and patching a keyed
// list of 500 rows after one change, and one input event on a controlled field.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace mg::ui
