/*
 * Gives enum-indexed access to the attributes and skills and computes the capped attribute total.
 * Two tables of member pointers list the fields in the enums' declared order, so the number of an
 * enum value selects its field. Each const and non-const operator[] pair reads the same table.
 */
#include "src/record/character_state.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace mg::ui {
namespace {

// Position matters: entry n is the field for enum value n, so body is value 0 and edge is value 8.
// A swap here would send one attribute's JSON key and store operations to another attribute's
// field.
constexpr std::array<AttributeValue Attributes::*, 9> kCoreAttributes{
    &Attributes::body,      &Attributes::agility,   &Attributes::reaction,
    &Attributes::strength,  &Attributes::willpower, &Attributes::logic,
    &Attributes::intuition, &Attributes::charisma,  &Attributes::edge};

// The same rule holds here: entry n must be the skill whose ActiveSkill value is n.
constexpr std::array<SkillValue SkillSet::*, 19> kSkills{&SkillSet::astral,
                                                         &SkillSet::athletics,
                                                         &SkillSet::biotech,
                                                         &SkillSet::close_combat,
                                                         &SkillSet::con,
                                                         &SkillSet::conjuring,
                                                         &SkillSet::cracking,
                                                         &SkillSet::electronics,
                                                         &SkillSet::enchanting,
                                                         &SkillSet::engineering,
                                                         &SkillSet::exotic_weapons,
                                                         &SkillSet::firearms,
                                                         &SkillSet::influence,
                                                         &SkillSet::outdoors,
                                                         &SkillSet::perception,
                                                         &SkillSet::piloting,
                                                         &SkillSet::sorcery,
                                                         &SkillSet::stealth,
                                                         &SkillSet::tasking};

// These checks compare counts only. They catch a value added to an enumeration without a matching
// field here, but not two entries listed in the wrong order.
static_assert(kCoreAttributes.size() == EnumNames<CoreAttribute>::names.size());
static_assert(kSkills.size() == EnumNames<ActiveSkill>::names.size());

}  // namespace

std::uint8_t AttributeValue::value() const {
  // Both uint8_t operands promote to int, so the sum cannot wrap before the min. For example, base
  // 200 with 100 spent gives 300, which is stored as 255.
  return static_cast<std::uint8_t>(std::min(base + points_spent, 255));
}

AttributeValue& Attributes::operator[](CoreAttribute attribute) {
  return this->*kCoreAttributes[static_cast<std::size_t>(attribute)];
}

const AttributeValue& Attributes::operator[](CoreAttribute attribute) const {
  return this->*kCoreAttributes[static_cast<std::size_t>(attribute)];
}

SkillValue& SkillSet::operator[](ActiveSkill skill) {
  return this->*kSkills[static_cast<std::size_t>(skill)];
}

const SkillValue& SkillSet::operator[](ActiveSkill skill) const {
  return this->*kSkills[static_cast<std::size_t>(skill)];
}

}  // namespace mg::ui
