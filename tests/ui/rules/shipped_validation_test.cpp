// The rule set against the catalogue the application ships.
#include <gtest/gtest.h>

#include "issue_printer.h"
#include "shipped_catalogue.h"
#include "src/record/budget.h"
#include "src/rules/allowances.h"
#include "src/rules/validation.h"
#include "worked_example.h"

namespace mg::ui {
namespace {

using S = Severity;
using W = WizardStep;

// Reads the shipped catalogue once for the whole suite from MG_DATA_DIR, shares it with every
// test, and frees it in TearDownTestSuite.
class ShippedCatalogue : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto read = testing_fixture::shipped_catalogue(MG_DATA_DIR);
    ASSERT_TRUE(read) << read.error();
    data_ = new GameData(std::move(*read));
  }
  static void TearDownTestSuite() { delete data_; }
  static const GameData& data() { return *data_; }

 private:
  static inline GameData* data_ = nullptr;
};

// With all other parts at their defaults, the only finding is the blocking one for unassigned
// priorities.
TEST_F(ShippedCatalogue, DefaultRecordHasOnlyThePriorityFinding) {
  const std::vector<ValidationIssue> expected = {
      {S::Block, W::Step2Priorities, "Assign all 5 priorities before continuing."}};
  EXPECT_EQ(validate(CharacterState{}, data()), expected);
}

TEST_F(ShippedCatalogue, AllowancesAreTheRowsPoints) {
  PriorityGrid grid;
  // Each rank's allowances as read from the shipped rows; an Unassigned rank gives no points.
  const std::vector<std::tuple<PriorityRank, int, int>> rows = {
      {PriorityRank::A, 24, 32}, {PriorityRank::B, 16, 24}, {PriorityRank::C, 12, 20},
      {PriorityRank::D, 8, 16},  {PriorityRank::E, 2, 10},  {PriorityRank::Unassigned, 0, 0}};
  for (const auto& [rank, attributes, skills] : rows) {
    grid.attributes = rank;
    grid.skills = rank;
    EXPECT_EQ(attribute_allowance(grid, data().priorities), attributes) << int(rank);
    EXPECT_EQ(skill_allowance(grid, data().priorities), skills) << int(rank);
  }
}

TEST_F(ShippedCatalogue, WorkedExamplesCombined) {
  CharacterState c;
  // Attributes C grants 12 points, Skills E 10 ranks; Resources D 50000 plus 3 converted karma.
  c.priorities = {PriorityRank::A, PriorityRank::C, PriorityRank::E,
                  PriorityRank::B, PriorityRank::D, MagicResonanceType::FullMagician};
  testing_fixture::spend_as_in_worked_examples(c);
  // 56000 is rank D's 50000 plus 3 converted karma at 2000 each.
  c.nuyen.total = 56000;
  c.gear = {{"wired_reflexes_2", "Wired Reflexes 2", 1, 149500, ""},
            {"ares_predator_vi", "My Predator", 1, 1250, ""},
            {"custom_rig", "Custom Rig", 1, 500, ""}};
  // Gear spent is 149500 + 1250 + 500 = 151250, and 151250 - 56000 gives the 95250 over budget.
  const std::vector<ValidationIssue> expected = {
      {S::Advisory, W::Step4Customization, "Over karma budget by 43 points."},
      {S::Block, W::Step4Customization, "Too many attribute points spent (14/12)."},
      {S::Advisory, W::Step5Gear, "Over nuyen budget by 95250\u00A5."},
      {S::Advisory, W::Step5Gear, "Wired Reflexes 2 exceeds availability limit (12R/F)."},
      {S::Advisory, W::Step5Gear, "My Predator exceeds availability limit (8R/F)."}};
  const std::vector<ValidationIssue> issues = validate(c, data());
  EXPECT_EQ(issues, expected);
  // With the allowances of 12 attribute points and 10 skill ranks, step 4 spends 93 karma.
  EXPECT_EQ(total_karma_spent_in_step4(c, 12, 10), 93);
  // Only a Block finding stops its own step. Step 4 holds the one Block, so the other steps can
  // advance despite their advisories.
  EXPECT_TRUE(can_advance(W::Step2Priorities, issues));
  EXPECT_TRUE(can_advance(W::Step3Qualities, issues));
  EXPECT_FALSE(can_advance(W::Step4Customization, issues));
  EXPECT_TRUE(can_advance(W::Step5Gear, issues));
}

}  // namespace
}  // namespace mg::ui
