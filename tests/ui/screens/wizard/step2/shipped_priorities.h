#pragma once
// The shipped priority table, read once.

#include "tests/ui/rules/shipped_catalogue.h"

namespace mg::ui::step2_fixture {

inline const PriorityTableData& shipped_priorities() {
  static const PriorityTableData table = [] {
    Result<GameData> read = testing_fixture::shipped_catalogue(MG_DATA_DIR);
    return read ? read->priorities : PriorityTableData{};
  }();
  return table;
}

}  // namespace mg::ui::step2_fixture
