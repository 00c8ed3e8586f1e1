#pragma once
// What the gear page works out afresh on every render: the money figures of the loadout, the
// catalogue items listed for the page's category and search, and each item's availability badge.
// The money figures are exact sums held in 64 bits, so the over-budget test is the rule set's own
// and nothing wraps even for an imported record whose sums leave the 32-bit fields.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/catalogue/gear.h"
#include "src/record/character_state.h"

namespace mg::ui {

struct GearFigures {
  std::int64_t cost = 0;    // quantity x unit cost over every line
  std::int64_t total = 0;   // the nuyen total
  bool over = false;        // cost above total; equal is within budget
  std::int64_t excess = 0;  // cost - total while over, else 0
};

GearFigures gear_figures(const CharacterState& character);

// quantity x unit cost of one line; always within 64 bits.
std::int64_t line_cost(const GearItem& line);

// The category that lists every category.
inline constexpr std::string_view kAllCategories = "all";

// In file order, category after category: the items of every category the choice selects (all
// of them for "all", else the one with that id) whose name passes the search.
std::vector<const GearData*> listed_gear(const GearListData& gear, std::string_view category,
                                         std::string_view search);

// The availability badge of a catalogue item: forbidden before restricted before neither.
struct AvailabilityBadge {
  std::string class_names;
  std::string text;

  bool operator==(const AvailabilityBadge&) const = default;
};

AvailabilityBadge availability_badge(const GearData& item);

}  // namespace mg::ui
