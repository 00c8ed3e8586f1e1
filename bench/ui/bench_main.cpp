// The page module of the browser benchmarks: a keyed list of 500 rows, one controlled text field
// and the usual table of rows (create, update every 10th, swap two, remove one, clear), rendered
// by the framework into the real DOM. The script drives it through the entries below; the
// reference page (reference_page.mjs) renders the same markup.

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

struct TableRow {
  int id;
  std::string label;
  bool operator==(const TableRow&) const = default;
};

std::optional<Setter<std::vector<TableRow>>> g_set_table;
int g_last_id = 0;

VNode table_row(const TableRow& row) {
  return h("tr", {key(std::to_string(row.id))},
           {h("td", {class_name("col-md-1")}, std::to_string(row.id)),
            h("td", {class_name("col-md-4")}, {h("a", {class_name("lbl")}, row.label)}),
            h("td", {class_name("col-md-1")},
              {h("a", {class_name("remove")},
                 {h("span", {class_name("remove glyphicon glyphicon-remove"), attr("aria-hidden", "true")})})}),
            h("td", {class_name("col-md-6")})});
}

VNode Table() {
  auto [rows, set_rows] = use_state(std::vector<TableRow>{});
  g_set_table = set_rows;
  Children items;
  items.reserve(rows.size());
  for (const TableRow& row : rows) items.push_back(table_row(row));
  return h("table", {class_name("table table-hover table-striped test-data")},
           {h("tbody", {id("tbody")}, std::move(items))});
}

VNode BenchApp() {
  return h("div", {id("bench")}, {component(Field), component(RowList), component(Table)});
}

void create_rows(int count) {
  std::vector<TableRow> rows;
  rows.reserve(count);
  for (int i = 0; i < count; ++i) {
    ++g_last_id;
    rows.push_back({g_last_id, "row " + std::to_string(g_last_id)});
  }
  (*g_set_table)(std::move(rows));
}

void update_every_tenth() {
  g_set_table->update([](std::vector<TableRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); i += 10) rows[i].label += " !!!";
  });
}

void swap_rows() {
  g_set_table->update([](std::vector<TableRow>& rows) {
    if (rows.size() > 998) std::swap(rows[1], rows[998]);
  });
}

void remove_row(int index) {
  g_set_table->update([index](std::vector<TableRow>& rows) {
    if (index < static_cast<int>(rows.size())) rows.erase(rows.begin() + index);
  });
}

void clear_rows() { (*g_set_table)({}); }

// Changes the label of one row: the list renders again and one text node is patched.
void change_row(int index) {
  g_set_rows->update([index](std::vector<Row>& rows) { rows[index % rows.size()].label += "!"; });
}

}  // namespace

EMSCRIPTEN_BINDINGS(marrowgate_bench) {
  emscripten::function("changeRow", &change_row);
  emscripten::function("createRows", &create_rows);
  emscripten::function("updateEveryTenth", &update_every_tenth);
  emscripten::function("swapRows", &swap_rows);
  emscripten::function("removeRow", &remove_row);
  emscripten::function("clearRows", &clear_rows);
}

int main() {
  static BrowserDom dom;
  static Renderer renderer(dom);
  renderer.render(dom.body(), component(BenchApp));
}
