/*
 * Runs validate against a catalogue fixture and compares the whole list of findings, in order, for
 * records built from a base with all priorities assigned; it also runs can_advance against a fixed
 * list of findings. Each finding carries a severity, the wizard step it belongs to and its
 * message. The expected lists put priorities first, the karma advisory before the attribute block,
 * and nuyen before availability. The worked-example spending comes from a shared helper. Every
 * figure in the expectations follows from the fixture's allowances and prices together with the
 * record's karma and nuyen totals.
 */
#include "src/rules/validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "issue_printer.h"
#include "worked_example.h"

namespace mg::ui {
namespace {

using testing_fixture::catalogue;
using S = Severity;
using W = WizardStep;

// The single finding for priorities that are not all assigned. It blocks step 2 and appears for a
// default record, for a rank used in two columns and for a cleared metatype column.
const ValidationIssue kIncomplete{S::Block, W::Step2Priorities,
                                  "Assign all 5 priorities before continuing."};

// Priorities complete, with the fixture's allowances of 12 attribute points (C) and 10 skill
// ranks (D); nuyen for Resources E.
CharacterState assigned() {
  CharacterState c;
  // The fifth value is the resources rank, as the rank-used-twice case shows by changing it.
  c.priorities = {PriorityRank::A, PriorityRank::C, PriorityRank::D,
                  PriorityRank::B, PriorityRank::E, MagicResonanceType::Mundane};
  // 8000 is also what 16 pistols at 500 cost, which is the equal-to-total case further down.
  c.nuyen.total = 8000;
  return c;
}

// Builds one selection per id, in order and with duplicates kept, each with an empty second field.
std::vector<QualitySelection> selections(std::initializer_list<const char*> ids) {
  std::vector<QualitySelection> list;
  for (const char* id : ids) list.push_back({id, ""});
  return list;
}

// One table row: the label printed on a mismatch, the record, and the exact findings expected in
// order.
struct Case {
  const char* name;
  CharacterState character;
  std::vector<ValidationIssue> expected;
};

std::vector<Case> cases() {
  std::vector<Case> all;
  // A default record has no ranks assigned, so the step-2 block is its only finding.
  all.push_back({"default record", CharacterState{}, {kIncomplete}});
  all.push_back({"assigned record", assigned(), {}});

  CharacterState twice = assigned();
  twice.priorities.resources = PriorityRank::A;  // A in two columns, E in none
  all.push_back({"rank used twice", twice, {kIncomplete}});

  CharacterState worked = assigned();
  testing_fixture::spend_as_in_worked_examples(worked);
  worked.nuyen.total = 9000;
  // Gear costs 8000 + 2 × 500 + 2000 + 100 = 11100 against the 9000 total, which is 2100 over.
  worked.gear = {{"rifle", "My Rifle", 1, 8000, ""},
                 {"pistol", "Pistol", 2, 500, ""},
                 {"homebrew", "Homebrew", 1, 2000, ""},  // not in the catalogue: cost only
                 {"cannon", "Cannon", 1, 100, ""}};
  // Karma: the helper's 93 against the default total of 50 leaves 43 over. The 14 attribute points
  // spent exceed the 12 allowed at rank C.
  all.push_back({"worked examples combined",
                 worked,
                 {{S::Advisory, W::Step4Customization, "Over karma budget by 43 points."},
                  {S::Block, W::Step4Customization, "Too many attribute points spent (14/12)."},
                  {S::Advisory, W::Step5Gear, "Over nuyen budget by 2100\u00A5."},
                  {S::Advisory, W::Step5Gear, "My Rifle exceeds availability limit (8R/F)."},
                  {S::Advisory, W::Step5Gear, "Cannon exceeds availability limit (18R/F)."}}});

  // Clearing the metatype rank brings back the step-2 block. Resetting attributes drops their 25
  // karma, so 65 + 3 - 50 = 18 over. Dropping the cannon and giving the first row the pistol id,
  // while it keeps its 8000 cost, leaves 8000 + 1000 + 2000 = 11000, which is 2000 over, with no
  // availability finding.
  CharacterState checks_1_4_6 = worked;
  checks_1_4_6.priorities.metatype = PriorityRank::Unassigned;
  checks_1_4_6.attributes = Attributes{};
  checks_1_4_6.gear.resize(3);
  checks_1_4_6.gear[0].gear_id = "pistol";
  all.push_back({"findings in check order",
                 checks_1_4_6,
                 {kIncomplete,
                  {S::Advisory, W::Step4Customization, "Over karma budget by 18 points."},
                  {S::Advisory, W::Step5Gear, "Over nuyen budget by 2000\u00A5."}}});

  // The default karma total is 50: converting exactly 50 raises nothing, and 51 is one over.
  CharacterState karma_at_total = assigned();
  karma_at_total.karma.karma_to_nuyen = 50;
  all.push_back({"karma spent equal to the total", karma_at_total, {}});
  karma_at_total.karma.karma_to_nuyen = 51;
  all.push_back({"karma spent one over",
                 karma_at_total,
                 {{S::Advisory, W::Step4Customization, "Over karma budget by 1 points."}}});

  CharacterState net20 = assigned();
  net20.qualities = selections({"allergy", "addiction"});  // 11 + 9
  all.push_back({"net karma 20", net20, {}});
  // Adding gremlins takes the net bonus from 20 to 21, one past the limit, so the limit itself is
  // allowed.
  CharacterState net21 = net20;
  net21.qualities.push_back({"gremlins", ""});
  all.push_back(
      {"net karma 21",
       net21,
       {{S::Advisory, W::Step3Qualities, "Net karma bonus (21) exceeds 20 karma limit."}}});

  // Six selections sit at the maximum, three of them with ids the catalogue lacks; such ids still
  // count toward it.
  CharacterState six = assigned();
  six.qualities = selections({"ambidextrous", "toughness", "oddity", "x", "y", "z"});
  all.push_back({"six qualities", six, {}});
  CharacterState seven = six;
  seven.qualities.push_back({"w", ""});  // unknown: counts, adds no karma
  all.push_back({"seven qualities",
                 seven,
                 {{S::Advisory, W::Step3Qualities, "Too many qualities (7/6 max)."}}});

  // Quality karma is no part of the karma budget.
  CharacterState positive_heavy = assigned();
  // Two toughness selections under a zero karma total raise nothing: neither a repeated quality
  // nor quality karma produces a finding.
  positive_heavy.qualities = selections({"toughness", "toughness"});
  positive_heavy.karma.total = 0;
  all.push_back({"quality karma outside the budget", positive_heavy, {}});

  // A default record has no ranks, so the attributes allowance is 0. One spent point therefore
  // blocks step 4 while step 2 stays incomplete.
  CharacterState unassigned_attributes;
  unassigned_attributes.attributes.logic.points_spent = 1;
  all.push_back(
      {"one point without an attributes priority",
       unassigned_attributes,
       {kIncomplete, {S::Block, W::Step4Customization, "Too many attribute points spent (1/0)."}}});
  unassigned_attributes.karma.total = 9;  // that point costs 10
  // At a total of 9 the point's price of 5 × 2 = 10 is one over. The karma advisory is listed
  // before the attribute block.
  all.push_back({"one point priced from rating 2",
                 unassigned_attributes,
                 {kIncomplete,
                  {S::Advisory, W::Step4Customization, "Over karma budget by 1 points."},
                  {S::Block, W::Step4Customization, "Too many attribute points spent (1/0)."}}});

  CharacterState skills_over = assigned();
  skills_over.skills.con.rank = 11;  // one rank over the allowance: priced, never blocked
  skills_over.karma.total = 55;      // rank 11 costs 5 x 11
  all.push_back({"skill rank over the allowance within the budget", skills_over, {}});
  skills_over.karma.total = 54;
  all.push_back({"skill rank over the allowance priced",
                 skills_over,
                 {{S::Advisory, W::Step4Customization, "Over karma budget by 1 points."}}});

  // A large nuyen total keeps the budget out of the picture, so only availability is reported: the
  // pistol and the jacket stay within the limit and only the rifle goes past it.
  CharacterState availability = assigned();
  availability.nuyen.total = 100000;
  availability.gear = {{"pistol", "Pistol", 1, 500, ""},
                       {"armor_jacket", "Jacket", 1, 1000, ""},  // the first category's: 2
                       {"rifle", "Rifle", 1, 8000, ""}};
  all.push_back({"availability 6 and 8",
                 availability,
                 {{S::Advisory, W::Step5Gear, "Rifle exceeds availability limit (8R/F)."}}});

  CharacterState cost_at_total = assigned();
  // 16 × 500 = 8000 matches the total from assigned() exactly, and that is not an overspend.
  cost_at_total.gear = {{"pistol", "Pistol", 16, 500, ""}};
  all.push_back({"cost equal to the nuyen total", cost_at_total, {}});
  // With no gear the cost is 0, and 0 against -5 is 5 over, so a negative total on its own yields
  // the advisory.
  cost_at_total.nuyen.total = -5;
  cost_at_total.gear.clear();
  all.push_back({"no gear under a negative total",
                 cost_at_total,
                 {{S::Advisory, W::Step5Gear, "Over nuyen budget by 5\u00A5."}}});
  return all;
}

// Runs every row against one copy of the catalogue; the row's name labels any mismatch.
TEST(Validate, FindingsInCheckOrder) {
  const GameData data = catalogue();
  for (const Case& c : cases()) {
    EXPECT_EQ(validate(c.character, data), c.expected) << c.name;
  }
}

TEST(Validate, AllowancesFollowTheCatalogueRows) {
  GameData data = catalogue();
  CharacterState c = assigned();
  c.attributes.body.points_spent = 13;
  // Raising rank C's attribute allowance to 13 covers the 13 points spent. A skill allowance of 0
  // costs nothing here because no skill ranks are spent.
  data.priorities.rows["C"].attribute_points = 13;
  data.priorities.rows["C"].skill_points = 0;
  EXPECT_EQ(validate(c, data), std::vector<ValidationIssue>{});
  // Without row C the allowance falls to 0 while the rank stays assigned, so no step-2 block
  // appears. The 520 karma is 470 over the default total of 50.
  data.priorities.rows.erase("C");
  const std::vector<ValidationIssue> expected = {
      {S::Advisory, W::Step4Customization, "Over karma budget by 470 points."},
      {S::Block, W::Step4Customization, "Too many attribute points spent (13/0)."}};
  EXPECT_EQ(validate(c, data), expected);  // 5 x (2 + ... + 14) = 520 karma
}

TEST(Validate, PointsPastTheWidthStillBlock) {
  GameData data = catalogue();
  data.priorities.rows["C"].attribute_points = 255;
  CharacterState c = assigned();
  c.attributes.body.points_spent = 255;
  // 255 + 1 is reported as 256 rather than wrapping past 255. The huge karma total keeps the karma
  // advisory out of the result.
  c.attributes.edge.points_spent = 1;
  c.karma.total = 1'000'000;
  const std::vector<ValidationIssue> expected = {
      {S::Block, W::Step4Customization, "Too many attribute points spent (256/255)."}};
  EXPECT_EQ(validate(c, data), expected);
}

TEST(Validate, FiguresPastTheirWidthsAreReportedExactly) {
  CharacterState c = assigned();
  // Spending 0 against INT32_MIN gives an excess of 2147483648, one more than an int32 holds. A
  // gear cost of INT32_MAX against INT32_MIN gives 4294967295, so both figures must be computed in
  // a wider type.
  c.karma.total = std::numeric_limits<std::int32_t>::min();
  c.nuyen.total = std::numeric_limits<std::int32_t>::min();
  c.gear = {{"x", "X", 1, std::numeric_limits<std::int32_t>::max(), ""}};
  const std::vector<ValidationIssue> expected = {
      {S::Advisory, W::Step4Customization, "Over karma budget by 2147483648 points."},
      {S::Advisory, W::Step5Gear, "Over nuyen budget by 4294967295\u00A5."}};
  EXPECT_EQ(validate(c, catalogue()), expected);
}

TEST(CanAdvance, OnlyABlockOfTheSameStepStops) {
  // Findings for steps 2 to 5, where only the step-2 finding is a Block.
  const std::vector<ValidationIssue> issues = {
      kIncomplete,
      {S::Advisory, W::Step3Qualities, "q"},
      {S::Advisory, W::Step4Customization, "k"},
      {S::Advisory, W::Step5Gear, "g"},
  };
  struct Expectation {
    WizardStep step;
    bool advance;
  };
  // Every step except step 2 can advance, including Home and steps 1 and 6, which have no
  // findings.
  for (const auto& [step, advance] : std::vector<Expectation>{{W::Home, true},
                                                              {W::Step1RoleHistory, true},
                                                              {W::Step2Priorities, false},
                                                              {W::Step3Qualities, true},
                                                              {W::Step4Customization, true},
                                                              {W::Step5Gear, true},
                                                              {W::Step6Finishing, true}}) {
    // The cast makes the failure message print the step as a number.
    EXPECT_EQ(can_advance(step, issues), advance) << static_cast<int>(step);
  }
  std::vector<ValidationIssue> blocked = issues;
  // A step-4 Block stops step 4 but not step 3, and an empty list stops nothing.
  blocked.push_back({S::Block, W::Step4Customization, "a"});
  EXPECT_FALSE(can_advance(W::Step4Customization, blocked));
  EXPECT_TRUE(can_advance(W::Step3Qualities, blocked));
  EXPECT_TRUE(can_advance(W::Step2Priorities, {}));
}

}  // namespace
}  // namespace mg::ui
