#pragma once
// The page's 19 active-skill rows, each with its rank spinner and specialisation field.

#include <array>
#include <string_view>

#include "framework/vnode.h"
#include "src/record/character_state.h"
#include "src/record/character_store.h"

namespace mg::ui {

struct SkillDef {
  std::string_view name;  // as shown; equal to the names of the shipped skill file
  ActiveSkill skill;
};

// The rows in the record's skill order.
inline constexpr std::array<SkillDef, 19> SKILL_DEFS{{
    {"Astral", ActiveSkill::Astral},
    {"Athletics", ActiveSkill::Athletics},
    {"Biotech", ActiveSkill::Biotech},
    {"Close Combat", ActiveSkill::CloseCombat},
    {"Con", ActiveSkill::Con},
    {"Conjuring", ActiveSkill::Conjuring},
    {"Cracking", ActiveSkill::Cracking},
    {"Electronics", ActiveSkill::Electronics},
    {"Enchanting", ActiveSkill::Enchanting},
    {"Engineering", ActiveSkill::Engineering},
    {"Exotic Weapons", ActiveSkill::ExoticWeapons},
    {"Firearms", ActiveSkill::Firearms},
    {"Influence", ActiveSkill::Influence},
    {"Outdoors", ActiveSkill::Outdoors},
    {"Perception", ActiveSkill::Perception},
    {"Piloting", ActiveSkill::Piloting},
    {"Sorcery", ActiveSkill::Sorcery},
    {"Stealth", ActiveSkill::Stealth},
    {"Tasking", ActiveSkill::Tasking},
}};

// div.skill-row: name, rank, "-" and "+" spinner buttons (bounds 0 and 12) and the
// specialisation field, shown whatever the rank; every input hands its whole text to the store.
VNode skill_row(const SkillDef& def, const SkillValue& value, CharacterStore& store);

}  // namespace mg::ui
