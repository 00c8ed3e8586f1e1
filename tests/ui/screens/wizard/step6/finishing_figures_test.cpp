// The figures of the finishing page: derived statistics, armour, the two budgets and the
// priority column labels.

#include "src/screens/wizard/step6/finishing_figures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace mg::ui {
namespace {

// Each derive function adds its two 8-bit figures and stops at 255 instead of wrapping: 200 + 56
// gives 255, not 0.
TEST(FinishingFigures, DerivedStatisticsAddTheirTwoFiguresAndStopAt255) {
  using Derive = std::function<std::uint8_t(std::uint8_t, std::uint8_t)>;
  struct Case {
    const char* name;
    Derive derive;
  };
  // Wrapping each function in std::function lets all six share one loop.
  const Case cases[] = {
      {"initiative", derive_initiative},
      {"composure", derive_composure},
      {"judge intentions", derive_judge_intentions},
      {"memory", derive_memory},
      {"lift/carry", derive_lift_carry},
      {"defense rating", derive_defense_rating},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.derive(1, 1), 2) << c.name;
    EXPECT_EQ(c.derive(4, 3), 7) << c.name;
    EXPECT_EQ(c.derive(0, 0), 0) << c.name;
    EXPECT_EQ(c.derive(200, 55), 255) << c.name;
    EXPECT_EQ(c.derive(200, 56), 255) << c.name << ": a sum past 255 stops there";
    EXPECT_EQ(c.derive(255, 255), 255) << c.name;
  }
}

// Builds a gear line with only its id and quantity set.
GearItem line(std::string id, std::uint32_t quantity = 1) {
  GearItem item;
  item.gear_id = std::move(id);
  item.quantity = quantity;
  return item;
}

// Each line adds a bonus chosen by the start of its id, whatever its quantity: a jacket gives 12,
// a vest 9, light security armour 13, full body armour 8, and a helmet nothing.
TEST(FinishingFigures, ArmourCountsEachLineOnceByItsIdsPrefix) {
  struct Case {
    const char* name;
    std::vector<GearItem> gear;
    std::uint8_t bonus;
  };
  // Three jackets on one line still give 12; two jacket lines give 24; twenty light security lines
  // would give 260, which stops at 255.
  const Case cases[] = {
      {"no gear", {}, 0},
      {"a jacket bought three times counts once", {line("armor_jacket", 3)}, 12},
      {"jacket and vest", {line("armor_jacket"), line("armor_vest")}, 21},
      {"light security armour", {line("light_security_armor")}, 13},
      {"full body armour", {line("form_fitting_body_armor_full")}, 8},
      {"helmets count nothing", {line("helmet_riot"), line("helmet_light")}, 0},
      {"only the prefix counts", {line("armor_vest_custom")}, 9},
      {"the prefix test is case-sensitive", {line("Armor_jacket")}, 0},
      {"the prefix must stand at the start", {line("my_armor_jacket")}, 0},
      {"two lines of the same id count twice", {line("armor_jacket"), line("armor_jacket")}, 24},
      {"the total stops at 255", std::vector<GearItem>(20, line("light_security_armor")), 255},
  };
  for (const Case& c : cases) EXPECT_EQ(armor_bonus_from_gear(c.gear), c.bonus) << c.name;
}

// Builds a contact with only loyalty and connection set.
Contact contact(std::uint8_t loyalty, std::uint8_t connection) {
  Contact c;
  c.loyalty = loyalty;
  c.connection = connection;
  return c;
}

// Six points per point of charisma: 42 × 6 = 252 fits, while 43 × 6 = 258 stops at 255.
TEST(FinishingFigures, ContactBudgetIsSixPerCharismaAndStopsAt255) {
  EXPECT_EQ(contact_points_total(1), 6);
  EXPECT_EQ(contact_points_total(3), 18);
  EXPECT_EQ(contact_points_total(42), 252);
  EXPECT_EQ(contact_points_total(43), 255);
  EXPECT_EQ(contact_points_total(255), 255);
}

// Each contact adds loyalty plus connection: (2 + 3) + (3 + 3) = 11. A single 200 + 100 contact
// and a running total of 200 + 60 both stop at 255.
TEST(FinishingFigures, ContactPointsUsedSumLoyaltyAndConnectionAndStopAt255) {
  struct Case {
    const char* name;
    std::vector<Contact> contacts;
    std::uint8_t used;
  };
  const Case cases[] = {
      {"none", {}, 0},
      {"two contacts", {contact(2, 3), contact(3, 3)}, 11},
      {"one contact past 255 counts 255", {contact(200, 100)}, 255},
      {"the running total stops at 255", {contact(100, 100), contact(50, 10)}, 255},
  };
  for (const Case& c : cases) EXPECT_EQ(contact_points_used(c.contacts), c.used) << c.name;
}

KnowledgeSkill skill(std::uint8_t rank, bool native) {
  KnowledgeSkill s;
  s.rank = rank;
  s.is_native_language = native;
  return s;
}

// The budget equals logic, and only ranks of non-native skills count: 2 + 2 = 4, while the native
// rank of 6 is ignored.
TEST(FinishingFigures, KnowledgeBudgetIsLogicAndNativeLanguagesAreFree) {
  EXPECT_EQ(knowledge_budget(3), 3);
  EXPECT_EQ(knowledge_budget(255), 255);
  struct Case {
    const char* name;
    std::vector<KnowledgeSkill> skills;
    std::uint8_t used;
  };
  const Case cases[] = {
      {"none", {}, 0},
      {"a native language does not count", {skill(6, true), skill(2, false), skill(2, false)}, 4},
      {"only native languages", {skill(6, true)}, 0},
      {"the total stops at 255", {skill(200, false), skill(100, false)}, 255},
  };
  for (const Case& c : cases) EXPECT_EQ(knowledge_used(c.skills), c.used) << c.name;
}

// In a default grid no column holds any rank, so every letter gives "—".
TEST(FinishingFigures, PriorityLabelsNameTheFirstColumnHoldingTheRank) {
  PriorityGrid grid;
  for (const char* letter : {"A", "B", "C", "D", "E"}) {
    EXPECT_EQ(priority_col_label(grid, letter), "—") << "unassigned, " << letter;
  }
  // Each rank goes to a different column, so each finder returns that column's label; the
  // magic_resonance column is labelled "Magic".
  grid.metatype = PriorityRank::A;
  grid.attributes = PriorityRank::B;
  grid.skills = PriorityRank::C;
  grid.magic_resonance = PriorityRank::D;
  grid.resources = PriorityRank::E;
  EXPECT_EQ(find_col_for_rank_a(grid), "Metatype");
  EXPECT_EQ(find_col_for_rank_b(grid), "Attributes");
  EXPECT_EQ(find_col_for_rank_c(grid), "Skills");
  EXPECT_EQ(find_col_for_rank_d(grid), "Magic");
  EXPECT_EQ(find_col_for_rank_e(grid), "Resources");

  PriorityGrid twice;  // only a document holds one rank in two columns
  twice.skills = PriorityRank::B;
  twice.resources = PriorityRank::B;
  // Skills and resources both hold B, and skills wins because it comes first; A, held by no
  // column, gives "—".
  EXPECT_EQ(find_col_for_rank_b(twice), "Skills");
  EXPECT_EQ(find_col_for_rank_a(twice), "—");

  // Only the exact capital letters A to E are matched, so "F", lower-case "a" and "Unassigned" all
  // give "—".
  EXPECT_EQ(priority_col_label(grid, "F"), "—");
  EXPECT_EQ(priority_col_label(grid, "a"), "—");
  EXPECT_EQ(priority_col_label(grid, "Unassigned"), "—");
}

}  // namespace
}  // namespace mg::ui
