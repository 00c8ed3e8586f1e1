#pragma once
// The wizard's priorities page: the priority grid, the nuyen total and the magic type.
// priorities_view is the page as a function of the record's grid and the catalogue's priority
// table; Step2Priorities wires it to the stores.

#include <functional>

#include "framework/event.h"
#include "framework/hooks.h"
#include "framework/vnode.h"
#include "src/catalogue/priority_table.h"
#include "src/record/character_state.h"

namespace mg::ui {

struct PrioritiesActions {
  // A click on a selected or free cell: the cell's column and its row's rank. The grid is
  // rendered again only when its ranks, the table or this callback change.
  Callback<void(PriorityColumn, PriorityRank)> select_cell;
  // The change event of the type select.
  std::function<void(const Event&)> choose_type;
};

// `table` is null while there is no catalogue.
VNode priorities_view(const PriorityGrid& grid, const PriorityTableData* table,
                      const PrioritiesActions& actions);

VNode Step2Priorities();

}  // namespace mg::ui
