/*
 * Computes the finishing page's numbers from plain record values. Every sum goes through
 * saturating_sum, so the armour, contact and knowledge totals stop at 255. A priority label maps a
 * letter to a rank, asks the grid which column holds that rank, and turns the column into its
 * label.
 */
#include "src/screens/wizard/step6/finishing_figures.h"

#include <array>
#include <optional>
#include <string_view>

#include "src/record/width.h"

namespace mg::ui {
namespace {

std::uint8_t saturating_sum(std::uint8_t a, std::uint8_t b) {
  // Adding as int avoids uint8_t wraparound: 200 + 100 is 300 before the clamp, which yields 255.
  return clamp_to_width<std::uint8_t>(int{a} + int{b});
}

struct ArmorPrefix {
  std::string_view prefix;
  std::uint8_t value;
};

// Tested in this order; the first prefix that matches gives the value.
constexpr std::array<ArmorPrefix, 4> kArmor{{
    {"light_security_armor", 13},
    {"armor_jacket", 12},
    {"armor_vest", 9},
    {"form_fitting", 8},
}};

// Returns the value of the first kArmor prefix that gear_id starts with, or 0 when none matches;
// the order matters only where prefixes overlap.
std::uint8_t armor_value(std::string_view gear_id) {
  for (const ArmorPrefix& armor : kArmor) {
    if (gear_id.starts_with(armor.prefix)) return armor.value;
  }
  return 0;
}

constexpr std::array<std::string_view, 5> kColumnLabels{"Metatype", "Attributes", "Skills", "Magic",
                                                        "Resources"};
// Returned when the letter is not one of A to E, or when no column holds its rank.
constexpr std::string_view kNoColumn = "—";

// The position in the list becomes the rank: "C" is cast from index 2. Lowercase or any other text
// gives nullopt.
std::optional<PriorityRank> rank_of_letter(std::string_view letter) {
  constexpr std::array<std::string_view, 5> letters{"A", "B", "C", "D", "E"};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i] == letter) return static_cast<PriorityRank>(i);
  }
  return std::nullopt;
}

}  // namespace

std::uint8_t derive_initiative(std::uint8_t reaction, std::uint8_t intuition) {
  return saturating_sum(reaction, intuition);
}
std::uint8_t derive_composure(std::uint8_t willpower, std::uint8_t charisma) {
  return saturating_sum(willpower, charisma);
}
std::uint8_t derive_judge_intentions(std::uint8_t willpower, std::uint8_t intuition) {
  return saturating_sum(willpower, intuition);
}
std::uint8_t derive_memory(std::uint8_t logic, std::uint8_t intuition) {
  return saturating_sum(logic, intuition);
}
std::uint8_t derive_lift_carry(std::uint8_t body, std::uint8_t willpower) {
  return saturating_sum(body, willpower);
}
std::uint8_t derive_defense_rating(std::uint8_t body, std::uint8_t armor_bonus) {
  return saturating_sum(body, armor_bonus);
}

std::uint8_t armor_bonus_from_gear(const std::vector<GearItem>& gear) {
  std::uint8_t total = 0;
  for (const GearItem& line : gear) total = saturating_sum(total, armor_value(line.gear_id));
  return total;
}

std::uint8_t contact_points_total(std::uint8_t charisma) {
  // Multiplied in int, then clamped: Charisma 6 gives 36, and any Charisma above 42 gives 255.
  return clamp_to_width<std::uint8_t>(int{charisma} * 6);
}

std::uint8_t contact_points_used(const std::vector<Contact>& contacts) {
  std::uint8_t total = 0;
  for (const Contact& contact : contacts) {
    // Each contact's pair is clamped first, then added to the running total, which is clamped
    // again.
    total = saturating_sum(total, saturating_sum(contact.loyalty, contact.connection));
  }
  return total;
}

std::uint8_t knowledge_budget(std::uint8_t logic) { return logic; }

std::uint8_t knowledge_used(const std::vector<KnowledgeSkill>& skills) {
  std::uint8_t total = 0;
  for (const KnowledgeSkill& skill : skills) {
    // Native languages cost nothing: ranks 3 and 2 plus a native rank 4 use 5.
    if (!skill.is_native_language) total = saturating_sum(total, skill.rank);
  }
  return total;
}

std::string_view priority_col_label(const PriorityGrid& priorities, std::string_view letter) {
  const std::optional<PriorityRank> rank = rank_of_letter(letter);
  if (!rank) return kNoColumn;
  const std::optional<PriorityColumn> column = priorities.column_with_rank(*rank);
  // The column enum's numeric value indexes kColumnLabels, so the enum's order must match the five
  // labels.
  return column ? kColumnLabels[static_cast<std::size_t>(*column)] : kNoColumn;
}

std::string_view find_col_for_rank_a(const PriorityGrid& priorities) {
  return priority_col_label(priorities, "A");
}
std::string_view find_col_for_rank_b(const PriorityGrid& priorities) {
  return priority_col_label(priorities, "B");
}
std::string_view find_col_for_rank_c(const PriorityGrid& priorities) {
  return priority_col_label(priorities, "C");
}
std::string_view find_col_for_rank_d(const PriorityGrid& priorities) {
  return priority_col_label(priorities, "D");
}
std::string_view find_col_for_rank_e(const PriorityGrid& priorities) {
  return priority_col_label(priorities, "E");
}

}  // namespace mg::ui
