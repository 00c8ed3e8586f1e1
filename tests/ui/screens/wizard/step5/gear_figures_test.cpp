// The gear page's figures, badges and listing, apart from the page.

#include "src/screens/wizard/step5/gear_figures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/testing/scripted_page.h"
#include "tests/ui/rules/shipped_catalogue.h"

namespace mg::ui {
namespace {

// Checks the gear page's pure helpers against hand-worked figures. availability_badge turns one
// item into a class and label, and line_cost and gear_figures turn gear lines and a nuyen total
// into 64-bit cost, over and excess. listed_gear filters the shipped catalogue by category id and
// name search. The listing tests share a fixture that loads that catalogue for each test, and the
// limit constants drive the cases where a product or sum leaves 32 or 64 bits.
constexpr std::uint32_t kMaxQuantity = std::numeric_limits<std::uint32_t>::max();
constexpr std::int32_t kMaxCost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinCost = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// Only the three fields the badge reads are set, and the rest keep GearData's defaults.
GearData rated(std::uint8_t availability, bool restricted, bool forbidden) {
  GearData item;
  item.availability = availability;
  item.restricted = restricted;
  item.forbidden = forbidden;
  return item;
}

// Forbidden wins even when the item is also restricted, so it is tested first; availability 0 and
// 255 print in full with no suffix.
TEST(AvailabilityBadge, ForbiddenBeforeRestrictedBeforeNeither) {
  struct Case {
    const char* name;
    GearData item;
    AvailabilityBadge badge;
  };
  const Case cases[] = {
      {"forbidden", rated(12, false, true), {"gear-avail forbidden", "Avail 12F"}},
      {"forbidden and restricted", rated(10, true, true), {"gear-avail forbidden", "Avail 10F"}},
      {"restricted", rated(8, true, false), {"gear-avail restricted", "Avail 8R"}},
      {"neither", rated(4, false, false), {"gear-avail", "Avail 4"}},
      {"neither, availability 0", rated(0, false, false), {"gear-avail", "Avail 0"}},
      {"the widest figure", rated(255, false, false), {"gear-avail", "Avail 255"}},
  };
  for (const Case& c : cases) EXPECT_EQ(availability_badge(c.item), c.badge) << c.name;
}

CharacterState with_gear(std::int32_t total, std::vector<GearItem> lines) {
  CharacterState character;
  character.nuyen.total = total;
  character.gear = std::move(lines);
  return character;
}

TEST(GearFigures, CostAgainstTheTotal) {
  struct Case {
    const char* name;
    CharacterState character;
    std::int64_t cost;
    bool over;
    std::int64_t excess;
  };
  // Worked: 2 at 6,250 is 12,500, and 8,000 plus 3 at 500 is 9,500, over 8,000 by 1,500. A total
  // of -100 with no gear is over by 100, so over means cost above the total, not equal to it. In
  // the last case three lines each near 2^63 overflow, and both cost and excess stay at the int64
  // maximum, so excess is not the capped cost minus the total.
  const Case cases[] = {
      {"no gear", with_gear(450000, {}), 0, false, 0},
      {"within budget", with_gear(450000, {{"a", "A", 2, 6250, ""}}), 12500, false, 0},
      {"exactly the total is within budget", with_gear(8000, {{"a", "A", 1, 8000, ""}}), 8000,
       false, 0},
      {"over budget", with_gear(8000, {{"a", "A", 1, 8000, ""}, {"b", "B", 3, 500, ""}}), 9500,
       true, 1500},
      {"a negative total from a document", with_gear(-100, {}), 0, true, 100},
      {"a quantity of 0 from a document costs nothing", with_gear(0, {{"a", "A", 0, 500, ""}}), 0,
       false, 0},
      {"sums past 32 bits stay exact", with_gear(0, {{"a", "A", kMaxQuantity, 2, ""}}),
       std::int64_t{kMaxQuantity} * 2, true, std::int64_t{kMaxQuantity} * 2},
      {"sums past 64 bits stop at the widest figure, still over",
       with_gear(kMaxCost, {{"a", "A", kMaxQuantity, kMaxCost, ""},
                            {"b", "B", kMaxQuantity, kMaxCost, ""},
                            {"c", "C", kMaxQuantity, kMaxCost, ""}}),
       kMax64, true, kMax64},
  };
  for (const Case& c : cases) {
    const GearFigures figures = gear_figures(c.character);
    EXPECT_EQ(figures.cost, c.cost) << c.name;
    EXPECT_EQ(figures.total, c.character.nuyen.total) << c.name;
    EXPECT_EQ(figures.over, c.over) << c.name;
    EXPECT_EQ(figures.excess, c.excess) << c.name;
  }
}

// The product is taken in 64 bits: 4,294,967,295 times 2,147,483,647 fits, and a negative unit
// cost gives a negative line cost.
TEST(GearFigures, LineCostIsExactAtEveryWidth) {
  EXPECT_EQ(line_cost({"a", "A", 2, 1250, ""}), 2500);
  EXPECT_EQ(line_cost({"a", "A", kMaxQuantity, kMaxCost, ""}),
            std::int64_t{kMaxQuantity} * kMaxCost);
  EXPECT_EQ(line_cost({"a", "A", kMaxQuantity, kMinCost, ""}),
            std::int64_t{kMaxQuantity} * kMinCost);
}

class GearListing : public ::testing::Test {
 protected:
  // A failed catalogue load stops the test with the loader's error.
  void SetUp() override {
    set_page(page_);
    auto loaded = testing_fixture::shipped_catalogue(MG_DATA_DIR);
    ASSERT_TRUE(loaded) << loaded.error();
    gear_ = std::move(loaded->gear);
  }

  // listed_gear returns pointers into gear_, so the ids are copied out while the fixture still
  // owns the catalogue.
  std::vector<std::string> ids(std::string_view category, std::string_view search) const {
    std::vector<std::string> out;
    for (const GearData* item : listed_gear(gear_, category, search)) out.push_back(item->id);
    return out;
  }

  ScriptedPage page_;
  GearListData gear_;
};

TEST_F(GearListing, AllCategoriesInFileOrder) {
  std::vector<std::string> in_file_order;
  for (const GearCategory& category : gear_.categories) {
    for (const GearData& item : category.gear) in_file_order.push_back(item.id);
  }
  // The shipped catalogue holds 37 items, and "all" must list them by category and, within each,
  // in file order.
  EXPECT_EQ(in_file_order.size(), 37u);
  EXPECT_EQ(ids("all", ""), in_file_order);
}

TEST_F(GearListing, CategoryAndSearch) {
  using Ids = std::vector<std::string>;
  struct Case {
    const char* name;
    const char* category;
    const char* search;
    Ids listed;
  };
  const Ids armor = {"armor_jacket",         "armor_vest",   "form_fitting_body_armor_full",
                     "light_security_armor", "helmet_light", "helmet_riot"};
  const Ids helmets = {"helmet_light", "helmet_riot"};
  // Matching is a case-insensitive substring test on the name only, and the category must equal an
  // id exactly. A leading blank in " (light" is kept, and "Armor" with a capital is no id.
  const Case cases[] = {
      {"one category", "armor", "", armor},
      {"a search within the category", "armor", "helmet", helmets},
      {"a search in capitals", "armor", "HELMET", helmets},
      {"a search in mixed case across every category", "all", "hElMeT", helmets},
      {"the search matches anywhere in the name",
       "all",
       "armor",
       {"armor_jacket", "armor_vest", "form_fitting_body_armor_full", "light_security_armor"}},
      {"the search must match within the chosen category", "heavy_pistols", "helmet", {}},
      {"a text found only in a description finds nothing", "all", "revolver", {}},
      {"blanks are not trimmed", "all", " (light", {"helmet_light"}},
      {"a blank alone matches names with blanks",
       "commlinks",
       " ",
       {"commlink_sony_angel", "commlink_renraku_sensei", "commlink_transys_avalon"}},
      {"an unknown category lists nothing", "nothing_like_it", "", {}},
      {"a category is chosen by id, not by name", "Armor", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ids(c.category, c.search), c.listed) << c.name;
}

// Lower-casing reaches letters outside ASCII, so "É" matches "é", but accents are not stripped, so
// "eclair" finds nothing.
TEST_F(GearListing, FullUnicodeLowerCasing) {
  GearData item;
  item.id = "eclair";
  item.name = "ÉCLAIR DE LUNE";
  const GearListData gear{{{"drinks", "Drinks", {item}}}};
  ASSERT_EQ(listed_gear(gear, "all", "éclair").size(), 1u);
  EXPECT_EQ(listed_gear(gear, "all", "Éclair de").size(), 1u);
  EXPECT_TRUE(listed_gear(gear, "all", "eclair").empty());
}

TEST_F(GearListing, NoCatalogueListsNothing) {
  // An empty catalogue gives an empty list even for "all".
  EXPECT_TRUE(listed_gear(GearListData{}, "all", "").empty());
}

}  // namespace
}  // namespace mg::ui
