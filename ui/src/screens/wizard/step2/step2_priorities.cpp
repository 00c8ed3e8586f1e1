#include "src/screens/wizard/step2/step2_priorities.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "framework/component.h"
#include "framework/hooks.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_store.h"
#include "src/screens/wizard/elements/step_elements.h"
#include "src/screens/wizard/step2/magic_type_names.h"
#include "src/screens/wizard/step2/priority_grants.h"

namespace mg::ui {
namespace {

struct ColumnHeader {
  PriorityColumn column;
  const char* text;
};

constexpr std::array<ColumnHeader, 5> kColumns{{
    {PriorityColumn::Metatype, "METATYPE"},
    {PriorityColumn::Attributes, "ATTRIBUTES"},
    {PriorityColumn::Skills, "SKILLS"},
    {PriorityColumn::MagicResonance, "MAGIC / RES"},
    {PriorityColumn::Resources, "RESOURCES"},
}};

constexpr std::array<PriorityRank, 5> kRanks{PriorityRank::A, PriorityRank::B, PriorityRank::C,
                                             PriorityRank::D, PriorityRank::E};

std::string letter(PriorityRank rank) { return std::string(enum_name(rank)); }

// The catalogue row of a rank, or null.
const PriorityRowData* row_of(const PriorityTableData* table, PriorityRank rank) {
  if (table == nullptr) return nullptr;
  const auto found = table->rows.find(letter(rank));
  return found == table->rows.end() ? nullptr : &found->second;
}

VNode rank_badge(PriorityRank rank) {
  return h("span", {class_name("priority-rank-badge")}, letter(rank));
}

VNode header_row() {
  Children cells{h("div", {class_name("priority-header-cell priority-rank-col")})};
  for (const ColumnHeader& header : kColumns) {
    cells.push_back(h("div", {class_name("priority-header-cell")}, header.text));
  }
  return h("div", {class_name("priority-row priority-header-row")}, std::move(cells));
}

// A cell is selected when its column holds the row's rank, taken when another column holds it
// (and then inert: ranks are never swapped here), and free otherwise. Selected and free cells
// are buttons in the tab order, row by row, which Enter and Space press as they do any button.
using SelectCell = Callback<void(PriorityColumn, PriorityRank)>;

VNode cell(const PriorityGrid& grid, PriorityColumn column, PriorityRank rank,
           const PriorityRowData* row, const SelectCell& select_cell) {
  const bool selected = grid.rank_for_column(column) == rank;
  const bool taken = !selected && grid.column_with_rank(rank).has_value();
  std::vector<Prop> props{class_name(selected ? "priority-cell selected"
                                     : taken  ? "priority-cell other-selected"
                                              : "priority-cell"),
                          attr("role", "button"),
                          attr("aria-pressed", selected ? "true" : "false")};
  if (taken) {
    props.push_back(attr("aria-disabled", "true"));
  } else {
    props.push_back(attr("tabindex", "0"));
    props.push_back(on_click([select = select_cell, column, rank] { select(column, rank); }));
  }
  Children content;
  if (selected) content.push_back(rank_badge(rank));
  content.push_back(h("span", {class_name("priority-grant")}, grant_text(row, column)));
  return h("div", std::move(props), std::move(content));
}

VNode rank_row(const PriorityGrid& grid, PriorityRank rank, const PriorityTableData* table,
               const SelectCell& select_cell) {
  const PriorityRowData* row = row_of(table, rank);
  Children cells{h("div", {class_name("priority-rank-col")}, {rank_badge(rank)})};
  for (const ColumnHeader& header : kColumns) {
    cells.push_back(cell(grid, header.column, rank, row, select_cell));
  }
  return h("div", {class_name("priority-row")}, std::move(cells));
}

// The options the magic column's rank offers; the record's type carries `selected` and is the
// select's value, so a type the rank does not offer (Mundane, never chosen) shows blank and any
// option picked is stored.
VNode type_selector(const PriorityGrid& grid, const PriorityTableData* table,
                    const PrioritiesActions& actions) {
  Children options;
  const std::string_view current = magic_type_to_str(grid.magic_type);
  if (const PriorityRowData* row = row_of(table, grid.magic_resonance)) {
    for (const MagicResonanceOption& option : row->magic_resonance) {
      std::vector<Prop> props{attr("value", option.type)};
      if (option.type == current) props.push_back(attr("selected", "selected"));
      options.push_back(
          h("option", std::move(props), magic_type_label(magic_type_from_str(option.type))));
    }
  }
  return h("div", {class_name("magic-type-selector")},
           {h("label", {attr("for", "magic-type-select")}, "Magic/Resonance type:"),
            h("select",
              {id("magic-type-select"), class_name("form-select"), value(std::string(current)),
               on_change(actions.choose_type)},
              std::move(options))});
}

// What the grid shows: the ranks of the record's grid (its magic type is left out, so that
// choosing a type leaves the grid alone) and the table of the catalogue, compared by address.
struct GridShown {
  PriorityGrid ranks;
  const PriorityTableData* table;
  SelectCell select_cell;
  bool operator==(const GridShown&) const = default;
};

VNode PriorityGridView(const GridShown& shown) {
  Children rows{header_row()};
  for (PriorityRank rank : kRanks) {
    rows.push_back(rank_row(shown.ranks, rank, shown.table, shown.select_cell));
  }
  return h("div", {class_name("priority-grid")}, std::move(rows));
}

}  // namespace

VNode priorities_view(const PriorityGrid& grid, const PriorityTableData* table,
                      const PrioritiesActions& actions) {
  PriorityGrid ranks = grid;
  ranks.magic_type = MagicResonanceType{};

  // Absent parts stay as empty places, so the select keeps its element while the status line
  // comes and goes.
  const bool magic_assigned = grid.magic_resonance != PriorityRank::Unassigned;
  return step_frame("PRIORITIES",
                    {memo(PriorityGridView, GridShown{ranks, table, actions.select_cell}),
                     magic_assigned ? type_selector(grid, table, actions) : empty(),
                     grid.is_complete() ? empty()
                                        : h("div", {class_name("priority-status")},
                                            "Assign all 5 priorities to continue.")});
}

VNode Step2Priorities() {
  CharacterStore& store = character_store();
  const auto character = use_store<CharacterState>(store);
  const SharedGameData catalogue = use_game_data();
  static const Callback<void(PriorityColumn, PriorityRank)> select_cell(
      [](PriorityColumn column, PriorityRank rank) {
        character_store().select_priority(column, rank);
      });
  const PrioritiesActions actions{
      .select_cell = select_cell,
      .choose_type =
          [&store](const Event& event) { store.set_magic_type(magic_type_from_str(event.value)); },
  };
  return priorities_view(character->priorities, catalogue ? &catalogue->priorities : nullptr,
                         actions);
}

}  // namespace mg::ui
