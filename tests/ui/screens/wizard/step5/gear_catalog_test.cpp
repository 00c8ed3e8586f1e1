// The catalogue side of the gear page, apart from the page.

#include "src/screens/wizard/step5/gear_catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mg::ui {
namespace {

// Builds the filter bar over an empty catalogue and fires its category change handler twice,
// checking that a change with an empty value reaches the callback as "all" while a real id passes
// through unchanged.
TEST(GearFilterBar, AChangeThatCarriesNoValueChoosesEveryCategory) {
  const GearListData gear;
  const std::string category = "armor";
  const std::string search;
  std::vector<std::string> chosen;
  const VNode bar = gear_filter_bar(
      {gear, category, search, [&](std::string next) { chosen.push_back(next); }, nullptr});
  // The bar's first child is taken as the category select, and its handlers are indexed by event
  // type.
  const Handler& on_change =
      bar.children.at(0).props.handlers[static_cast<std::size_t>(EventType::Change)];
  ASSERT_TRUE(on_change);
  on_change(Event{EventType::Change, "", "", false});
  on_change(Event{EventType::Change, "cyberware", "", false});
  EXPECT_EQ(chosen, (std::vector<std::string>{"all", "cyberware"}));
}

}  // namespace
}  // namespace mg::ui
