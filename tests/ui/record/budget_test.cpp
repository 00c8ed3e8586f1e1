/*
 * Tests the budget arithmetic against the catalogue fixture: priority keys and allowances looked
 * up in the priority table rows, karma from selected qualities, attributes and skills, the
 * step-four total, and gear cost. Several tests pin saturation. Sums that would leave the int32
 * range end at its maximum or minimum instead of wrapping.
 */
#include "src/record/budget.h"

#include <gtest/gtest.h>

#include <limits>

#include "src/rules/allowances.h"
#include "tests/ui/rules/catalogue_fixture.h"
#include "tests/ui/rules/worked_example.h"

namespace mg::ui {
namespace {

using testing_fixture::catalogue;

constexpr std::int32_t kI32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kI32Min = std::numeric_limits<std::int32_t>::min();

// Only the listed attributes get points_spent; every other field keeps its default.
Attributes attributes_with(std::initializer_list<std::pair<CoreAttribute, std::uint8_t>> points) {
  Attributes attributes;
  for (const auto& [attribute, spent] : points) attributes[attribute].points_spent = spent;
  return attributes;
}

TEST(Budget, PriorityKeys) {
  EXPECT_EQ(priority_key(PriorityRank::A), "A");
  EXPECT_EQ(priority_key(PriorityRank::E), "E");
  // Unassigned has no row key.
  EXPECT_EQ(priority_key(PriorityRank::Unassigned), std::nullopt);
}

TEST(Budget, AllowancesComeFromTheCatalogueRows) {
  const GameData data = catalogue();
  PriorityGrid grid;
  grid.attributes = PriorityRank::C;
  grid.skills = PriorityRank::D;
  // In the fixture's rows, attributes at C allow 12 and skills at D allow 10.
  EXPECT_EQ(attribute_allowance(grid, data.priorities), 12);
  EXPECT_EQ(skill_allowance(grid, data.priorities), 10);
  // An unassigned rank gives an allowance of 0.
  grid.skills = PriorityRank::Unassigned;
  EXPECT_EQ(skill_allowance(grid, data.priorities), 0);
  PriorityTableData without_c = data.priorities;
  // A rank whose row is gone from the table gives 0 rather than failing.
  without_c.rows.erase("C");
  EXPECT_EQ(attribute_allowance(grid, without_c), 0);
}

TEST(Budget, QualityKarmaBySelectedType) {
  const GameData data = catalogue();
  const std::vector<QualitySelection> selections = {
      {"ambidextrous", ""}, {"allergy", ""}, {"unknown", ""}, {"oddity", ""}, {"toughness", ""}};
  EXPECT_EQ(karma_spent_on_positive(selections, data.qualities), 16);
  EXPECT_EQ(karma_gained_from_negative(selections, data.qualities), 11);
  // The net bonus is negative karma gained minus positive karma spent: 11 - 16 = -5.
  EXPECT_EQ(net_karma_bonus(selections, data.qualities), -5);
  EXPECT_EQ(karma_spent_on_positive({}, data.qualities), 0);
}

TEST(Budget, QualityKarmaTakesTheFirstEntryOfTheSelectedType) {
  QualityListData qualities;
  qualities.qualities = {testing_fixture::quality("odd", "negative", 3),
                         testing_fixture::quality("odd", "positive", 8),
                         testing_fixture::quality("odd", "positive", 100)};
  const std::vector<QualitySelection> odd = {{"odd", ""}};
  // Each sum takes only the first entry of the wanted type for the id: positive is 8, not 100 or
  // 108, and negative is 3, so the net is 3 - 8 = -5.
  EXPECT_EQ(karma_spent_on_positive(odd, qualities), 8);
  EXPECT_EQ(karma_gained_from_negative(odd, qualities), 3);
  EXPECT_EQ(net_karma_bonus(odd, qualities), -5);
}

TEST(Budget, QualityKarmaNeverWraps) {
  QualityListData qualities;
  qualities.qualities = {testing_fixture::quality("big", "negative", kI32Max),
                         testing_fixture::quality("small", "negative", 1)};
  const std::vector<QualitySelection> both = {{"big", ""}, {"small", ""}};
  // INT32_MAX plus 1 stays at INT32_MAX in both the gained sum and the net bonus.
  EXPECT_EQ(karma_gained_from_negative(both, qualities), kI32Max);
  EXPECT_EQ(net_karma_bonus(both, qualities), kI32Max);
}

TEST(Budget, AttributePointsSpent) {
  EXPECT_EQ(total_attributes_spent(Attributes{}), 0);
  const Attributes some = attributes_with({{CoreAttribute::Body, 5}, {CoreAttribute::Edge, 2}});
  // Body 5 plus edge 2.
  EXPECT_EQ(total_attributes_spent(some), 7);
  Attributes all_max;
  for (CoreAttribute a : all_values<CoreAttribute>()) all_max[a].points_spent = 255;
  EXPECT_EQ(total_attributes_spent(all_max), 255);
  // base is not counted
  Attributes based = some;
  based.body.base = 200;
  EXPECT_EQ(total_attributes_spent(based), 7);
}

TEST(Budget, AttributeKarmaGivesFreePointsInRecordOrder) {
  const Attributes worked = attributes_with({{CoreAttribute::Body, 5},
                                             {CoreAttribute::Agility, 4},
                                             {CoreAttribute::Reaction, 3},
                                             {CoreAttribute::Strength, 2}});
  // The 12 free points go in record order to body 5, agility 4 and reaction 3. Strength's two
  // points are bought at 5 times the rating reached, 2 then 3: 10 + 15 = 25.
  EXPECT_EQ(karma_spent_on_attributes(worked, 12), 25);  // strength: 5 x 2 + 5 x 3
  // With 14 free points every spent point is covered, and 200 also gives 0 rather than a negative
  // cost.
  EXPECT_EQ(karma_spent_on_attributes(worked, 14), 0);
  EXPECT_EQ(karma_spent_on_attributes(worked, 200), 0);
  // Edge comes after agility whatever the order of buying: agility 2 and edge 1 are free, edge's
  // second and third points bring it to 3 and 4.
  const Attributes late = attributes_with({{CoreAttribute::Edge, 3}, {CoreAttribute::Agility, 2}});
  EXPECT_EQ(karma_spent_on_attributes(late, 3), 5 * 3 + 5 * 4);
  // No free points: logic's one point takes it from 1 to 2, for 5 x 2 = 10.
  EXPECT_EQ(karma_spent_on_attributes(attributes_with({{CoreAttribute::Logic, 1}}), 0), 10);
  Attributes based = worked;
  based.strength.base = 6;  // ratings count from 1, not from base
  EXPECT_EQ(karma_spent_on_attributes(based, 12), 25);
}

TEST(Budget, SkillKarmaPricesRanksAndSpecializations) {
  SkillSet skills;
  skills.athletics = {6, "Running"};
  skills.biotech = {6, std::nullopt};
  skills.tasking = {0, ""};  // present, whatever its text
  // 10 free ranks leave two of the twelve, each paid at 5 times the rank reached: 5 x 5 + 5 x 6.
  // The last 10 is the price of the specializations.
  EXPECT_EQ(karma_spent_on_skills(skills, 10), 25 + 30 + 10);
  EXPECT_EQ(karma_spent_on_skills(skills, 12), 10);
  EXPECT_EQ(karma_spent_on_skills(SkillSet{}, 0), 0);
  SkillSet one;
  one.con.rank = 1;
  // Rank 1 from nothing costs 5 x 1.
  EXPECT_EQ(karma_spent_on_skills(one, 0), 5);
}

TEST(Budget, StepFourKarmaAddsTheConversion) {
  CharacterState c;
  testing_fixture::spend_as_in_worked_examples(c);
  EXPECT_EQ(total_karma_spent_in_step4(c, 12, 10), 93);
  c.karma.karma_to_nuyen = kI32Max;
  // The conversion added to the step-four spending saturates at INT32_MAX instead of wrapping.
  EXPECT_EQ(total_karma_spent_in_step4(c, 12, 10), kI32Max);
}

TEST(Budget, GearCostAtTheBoughtPrices) {
  EXPECT_EQ(total_gear_cost({}), 0);
  // 2 x 250 + 3 x -5 = 485; a negative unit cost lowers the total.
  EXPECT_EQ(total_gear_cost({{"a", "A", 2, 250, ""}, {"b", "B", 3, -5, ""}}), 485);
  // A quantity beyond the signed range is its own value, never a negative number.
  EXPECT_EQ(total_gear_cost({{"a", "A", 3'000'000'000u, 1, ""}}), kI32Max);
  EXPECT_EQ(total_gear_cost({{"a", "A", 1, kI32Max, ""}, {"b", "B", 1, kI32Max, ""}}), kI32Max);
  // The quantity is unsigned, so a huge quantity times INT32_MIN clamps to INT32_MIN.
  EXPECT_EQ(total_gear_cost({{"a", "A", 4'294'967'295u, kI32Min, ""}}), kI32Min);
  // Exact even where a 64-bit sum would wrap.
  EXPECT_EQ(total_gear_cost({{"a", "A", 4'294'967'295u, kI32Max, ""},
                             {"b", "B", 4'294'967'295u, kI32Max, ""},
                             {"c", "C", 4'294'967'295u, kI32Min, ""},
                             {"d", "D", 4'294'967'295u, kI32Min, ""},
                             {"e", "E", 4'294'967'295u, 2, ""},
                             {"f", "F", 1, 77, ""}}),
            77);
}

TEST(Budget, FindGearTakesTheFirstInFileOrder) {
  const GameData data = catalogue();
  const GearData* jacket = find_gear_by_id("armor_jacket", data.gear);
  ASSERT_NE(jacket, nullptr);
  EXPECT_EQ(jacket->name, "Armor Jacket");
  const GearData* rifle = find_gear_by_id("rifle", data.gear);
  ASSERT_NE(rifle, nullptr);
  EXPECT_EQ(rifle->cost, 8000);
  // Ids match exactly: the capitalised id and the empty id find nothing.
  EXPECT_EQ(find_gear_by_id("Rifle", data.gear), nullptr);
  EXPECT_EQ(find_gear_by_id("", data.gear), nullptr);
}

}  // namespace
}  // namespace mg::ui
