#pragma once
// The priority table: what each priority letter grants.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mg::ui {

struct MetatypePriorityEntry {
  std::string id;  // lower-case metatype id
  std::uint8_t adjustment_points = 0;

  bool operator==(const MetatypePriorityEntry&) const = default;
};

struct MagicResonanceOption {
  std::string type;  // option key such as "full_magician" or "mundane"
  std::uint8_t rating = 0;

  bool operator==(const MagicResonanceOption&) const = default;
};

struct PriorityRowData {
  std::vector<MetatypePriorityEntry> metatypes;
  std::uint8_t attribute_points = 0;
  std::uint8_t skill_points = 0;
  std::int32_t resources = 0;  // starting nuyen
  std::vector<MagicResonanceOption> magic_resonance;

  bool operator==(const PriorityRowData&) const = default;
};

struct PriorityTableData {
  // Keyed by priority letter ("A" to "E"); other keys are kept as read.
  std::map<std::string, PriorityRowData> rows;

  bool operator==(const PriorityTableData&) const = default;
};

}  // namespace mg::ui
