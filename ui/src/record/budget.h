#pragma once
// The budget figures shared by the rule set, the step pages and the gear operations. Each is
// computed without wrapping and clamped into its width; exact_budget.h has the unclamped sums.

#include <cstdint>
#include <string_view>
#include <vector>

#include "src/catalogue/gear.h"
#include "src/catalogue/qualities.h"
#include "src/record/character_state.h"

namespace mg::ui {

// Karma of the selected qualities of type "positive", respectively "negative".
std::int32_t karma_spent_on_positive(const std::vector<QualitySelection>& selections,
                                     const QualityListData& qualities);
std::int32_t karma_gained_from_negative(const std::vector<QualitySelection>& selections,
                                        const QualityListData& qualities);
// karma_gained_from_negative - karma_spent_on_positive.
std::int32_t net_karma_bonus(const std::vector<QualitySelection>& selections,
                             const QualityListData& qualities);

// Points bought for the nine core attributes; stops at 255.
std::uint8_t total_attributes_spent(const Attributes& attributes);

// Karma for the attribute points beyond the allowance: the free points go to the attributes in
// record order, and each further point costs 5 x the rating it brings (counted from 1).
std::int32_t karma_spent_on_attributes(const Attributes& attributes, std::uint8_t allowance);
// The same over the skill ranks (counted from 0), plus 5 for each specialisation.
std::int32_t karma_spent_on_skills(const SkillSet& skills, std::uint8_t allowance);
// Attributes, skills and the karma converted to nuyen.
std::int32_t total_karma_spent_in_step4(const CharacterState& character,
                                        std::uint8_t attribute_allowance,
                                        std::uint8_t skill_allowance);

// The sum of quantity x unit cost over the lines, at the prices they were bought for.
std::int32_t total_gear_cost(const std::vector<GearItem>& lines);

// The first item with that id, categories and items in file order; null when there is none.
const GearData* find_gear_by_id(std::string_view gear_id, const GearListData& gear);

}  // namespace mg::ui
