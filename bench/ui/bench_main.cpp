// The page module of the browser benchmarks: a keyed list of 500 rows and one controlled text
// field, rendered by the framework into the real DOM. The script drives it through two entries.

#include <emscripten/bind.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/browser/browser_dom.h"
#include "framework/component.h"
#include "framework/hooks.h"
#include "framework/renderer.h"

namespace {

using namespace mg::ui;

struct Row {
  std::string key;
  std::string label;
  bool operator==(const Row&) const = default;
};

std::optional<Setter<std::vector<Row>>> g_set_rows;

std::vector<Row> first_rows() {
  std::vector<Row> rows;
  for (int i = 0; i < 500; ++i) rows.push_back({"row-" + std::to_string(i), "Row " + std::to_string(i)});
  return rows;
}

VNode RowList() {
  auto [rows, set_rows] = use_state(first_rows());
  g_set_rows = set_rows;
  Children items;
  items.reserve(rows.size());
  for (const Row& row : rows) {
    items.push_back(h("li", {key(row.key), class_name("row")},
                      {h("span", {class_name("label")}, row.label),
                       h("button", {class_name("btn-secondary")}, "Remove")}));
  }
  return h("ul", {id("rows")}, std::move(items));
}

VNode Field() {
  auto [text, set_text] = use_state<std::string>("");
  return h("div", {class_name("form-group")},
           {h("label", {attr("for", "field")}, "Name"),
            h("input", {id("field"), type("text"), class_name("form-input"), value(text),
                        on_input([set = set_text](const Event& e) { set(e.value); })})});
}

VNode BenchApp() { return h("div", {id("bench")}, {component(Field), component(RowList)}); }

// Changes the label of one row: the list renders again and one text node is patched.
void change_row(int index) {
  g_set_rows->update([index](std::vector<Row>& rows) { rows[index % rows.size()].label += "!"; });
}

}  // namespace

EMSCRIPTEN_BINDINGS(marrowgate_bench) { emscripten::function("changeRow", &change_row); }

int main() {
  static BrowserDom dom;
  static Renderer renderer(dom);
  renderer.render(dom.body(), component(BenchApp));
}
