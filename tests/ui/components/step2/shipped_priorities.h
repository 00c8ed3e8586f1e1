/*
 * Reads and parses the shipped priorities.json once, on the first call, through a function-local
 * static, and returns that same table to every later caller.
 */
#pragma once
// The shipped priority table, read once.

#include <fstream>
#include <iterator>
#include <string>

#include "src/data/types/catalogue_reader.h"

namespace mg::ui::step2_fixture {

inline const PriorityTableData& shipped_priorities() {
  static const PriorityTableData table = [] {
    std::ifstream in(std::string(MG_DATA_DIR) + "/priorities.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Result<PriorityTableData> read = read_catalogue<PriorityTableData>(text);
    // A missing file or a failed read gives a default-constructed table instead of an error.
    return read ? *read : PriorityTableData{};
  }();
  return table;
}

}  // namespace mg::ui::step2_fixture
