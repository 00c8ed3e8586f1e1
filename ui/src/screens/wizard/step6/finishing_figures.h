#pragma once
// The figures of the finishing page, computed from the record on every render. Every result is
// an unsigned 8-bit figure that stops at 255 instead of wrapping.

#include <cstdint>
#include <string_view>
#include <vector>

#include "src/record/character_state.h"

namespace mg::ui {

std::uint8_t derive_initiative(std::uint8_t reaction, std::uint8_t intuition);
std::uint8_t derive_composure(std::uint8_t willpower, std::uint8_t charisma);
std::uint8_t derive_judge_intentions(std::uint8_t willpower, std::uint8_t intuition);
std::uint8_t derive_memory(std::uint8_t logic, std::uint8_t intuition);
std::uint8_t derive_lift_carry(std::uint8_t body, std::uint8_t willpower);
std::uint8_t derive_defense_rating(std::uint8_t body, std::uint8_t armor_bonus);

// The armour of the loadout, judged by the id's prefix alone; each line counts once, whatever
// its quantity.
std::uint8_t armor_bonus_from_gear(const std::vector<GearItem>& gear);

// The contact budget, Charisma x 6, and the points used: loyalty + connection of every contact.
std::uint8_t contact_points_total(std::uint8_t charisma);
std::uint8_t contact_points_used(const std::vector<Contact>& contacts);

// The free knowledge points, Logic itself, and the ranks used outside native languages.
std::uint8_t knowledge_budget(std::uint8_t logic);
std::uint8_t knowledge_used(const std::vector<KnowledgeSkill>& skills);

// The label of the first priority column holding the rank named by `letter` ("A" to "E"):
// "Metatype", "Attributes", "Skills", "Magic" or "Resources"; "—" when none holds it.
std::string_view priority_col_label(const PriorityGrid& priorities, std::string_view letter);
std::string_view find_col_for_rank_a(const PriorityGrid& priorities);
std::string_view find_col_for_rank_b(const PriorityGrid& priorities);
std::string_view find_col_for_rank_c(const PriorityGrid& priorities);
std::string_view find_col_for_rank_d(const PriorityGrid& priorities);
std::string_view find_col_for_rank_e(const PriorityGrid& priorities);

}  // namespace mg::ui
