/*
 * Builds the benchmark page from three components and gives outside callers free functions that
 * change two of them. `RowList` and `Table` store their state setters in file-scope optionals on
 * every render, so the operations work only after `bench_app` has rendered and act on the latest
 * instance. Lists hold shared pointers to const rows, so an update replaces one pointer and keeps
 * the others. Table ids come from a counter that keeps growing across clears.
 */
#include "bench_app.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/hooks.h"

namespace mg::ui::bench {
namespace {

struct Row {
  std::string key;
  std::string label;
};
using Rows = std::vector<std::shared_ptr<const Row>>;

// Empty until `RowList` first renders; `change_row` dereferences it without checking.
std::optional<Setter<Rows>> g_set_rows;

const Rows& first_rows() {
  // Built once, so every mount of `RowList` starts from the same 500 shared rows.
  static const Rows rows = [] {
    Rows made;
    for (int i = 0; i < 500; ++i) {
      made.push_back(
          std::make_shared<const Row>(Row{"row-" + std::to_string(i), "Row " + std::to_string(i)}));
    }
    return made;
  }();
  return rows;
}

VNode RowList() {
  auto [rows, set_rows] = use_state(first_rows());
  g_set_rows = set_rows;
  Children items;
  items.reserve(rows.size());
  for (const auto& row : rows) {
    // Keyed by `row->key`, which `change_row` keeps, so a row keeps its identity while its label
    // changes.
    items.push_back(h("li", {key(row->key), class_name("row")},
                      {h("span", {class_name("label")}, row->label),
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
};
using TableRows = std::vector<std::shared_ptr<const TableRow>>;

std::optional<Setter<TableRows>> g_set_table;
// Never reset: a first create of 1000 gives ids 1 to 1000, and after a clear the next gives 1001
// to 2000.
int g_last_id = 0;

VNode table_row(const TableRow& row) {
  return h("tr", {key(std::to_string(row.id))},
           {h("td", {class_name("col-md-1")}, std::to_string(row.id)),
            h("td", {class_name("col-md-4")}, {h("a", {class_name("lbl")}, row.label)}),
            h("td", {class_name("col-md-1")},
              {h("a", {class_name("remove")},
                 {h("span", {class_name("remove glyphicon glyphicon-remove"),
                             attr("aria-hidden", "true")})})}),
            h("td", {class_name("col-md-6")})});
}

VNode Table() {
  auto [rows, set_rows] = use_state(TableRows{});
  g_set_table = set_rows;
  Children items;
  items.reserve(rows.size());
  for (const auto& row : rows) items.push_back(table_row(*row));
  return h("table", {class_name("table table-hover table-striped test-data")},
           {h("tbody", {id("tbody")}, std::move(items))});
}

}  // namespace

VNode bench_app() {
  return h("div", {id("bench")}, {component(Field), component(RowList), component(Table)});
}

// Replaces the whole table rather than appending to it.
void create_rows(int count) {
  TableRows rows;
  rows.reserve(count);
  for (int i = 0; i < count; ++i) {
    ++g_last_id;
    rows.push_back(
        std::make_shared<const TableRow>(TableRow{g_last_id, "row " + std::to_string(g_last_id)}));
  }
  (*g_set_table)(std::move(rows));
}

void update_every_tenth() {
  g_set_table->update([](TableRows& rows) {
    // Indices 0, 10, 20 and so on: 100 rows out of 1000 get a new object with " !!!" appended.
    for (std::size_t i = 0; i < rows.size(); i += 10) {
      rows[i] = std::make_shared<const TableRow>(TableRow{rows[i]->id, rows[i]->label + " !!!"});
    }
  });
}

void swap_rows() {
  g_set_table->update([](TableRows& rows) {
    // Needs at least 999 rows; with fewer the table is left unchanged.
    if (rows.size() > 998) std::swap(rows[1], rows[998]);
  });
}

void remove_row(int index) {
  g_set_table->update([index](TableRows& rows) {
    // An index past the end leaves the table unchanged; later rows shift down by one.
    if (index < static_cast<int>(rows.size())) rows.erase(rows.begin() + index);
  });
}

void clear_rows() { (*g_set_table)({}); }

void change_row(int index) {
  g_set_rows->update([index](Rows& rows) {
    // The index wraps over the 500 rows: `change_row(503)` changes row 3.
    auto& row = rows[index % rows.size()];
    row = std::make_shared<const Row>(Row{row->key, row->label + "!"});
  });
}

}  // namespace mg::ui::bench
