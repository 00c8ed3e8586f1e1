#pragma once
// The metatypes with their natural attribute ranges.

#include <cstdint>
#include <string>
#include <vector>

namespace mg::ui {

struct AttributeRange {
  std::uint8_t min = 0;
  std::uint8_t max = 0;

  bool operator==(const AttributeRange&) const = default;
};

struct MetatypeAttributeRanges {
  AttributeRange body;
  AttributeRange agility;
  AttributeRange reaction;
  AttributeRange strength;
  AttributeRange willpower;
  AttributeRange logic;
  AttributeRange intuition;
  AttributeRange charisma;
  AttributeRange edge;

  bool operator==(const MetatypeAttributeRanges&) const = default;
};

struct MetatypeData {
  std::string id;  // lower case: "human", "elf", "dwarf", "ork", "troll"
  std::string name;
  MetatypeAttributeRanges attributes;
  std::vector<std::string> racial_qualities;  // display texts, not quality ids

  bool operator==(const MetatypeData&) const = default;
};

struct MetatypeListData {
  std::vector<MetatypeData> metatypes;

  bool operator==(const MetatypeListData&) const = default;
};

}  // namespace mg::ui
