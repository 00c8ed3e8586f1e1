#pragma once
// The page's nine attribute rows and the metatype caps that bound their "+" buttons.

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/vnode.h"
#include "src/record/character_state.h"
#include "src/record/character_store.h"

namespace mg::ui {

struct AttrDef {
  std::string_view name;  // as shown
  CoreAttribute attribute;
};

// The rows in the order the page shows them.
inline constexpr std::array<AttrDef, 9> ATTR_DEFS{{
    {"Body", CoreAttribute::Body},
    {"Agility", CoreAttribute::Agility},
    {"Reaction", CoreAttribute::Reaction},
    {"Strength", CoreAttribute::Strength},
    {"Willpower", CoreAttribute::Willpower},
    {"Logic", CoreAttribute::Logic},
    {"Intuition", CoreAttribute::Intuition},
    {"Charisma", CoreAttribute::Charisma},
    {"Edge", CoreAttribute::Edge},
}};

// The highest rating of each core attribute, in CoreAttribute order.
using CapSet = std::array<std::uint8_t, 9>;

// The caps of a metatype. They are fixed here on purpose: a changed data file does not move
// them.
const CapSet& caps_for(MetatypeId metatype);
std::uint8_t cap_of(const CapSet& caps, CoreAttribute attribute);

// div.attr-row: name, rating (1 + points spent), "-" and "+" spinner buttons and the cap. "+" is
// the only bound on raising; a rating already above the cap keeps "-" working.
VNode attribute_row(const AttrDef& def, const AttributeValue& value, std::uint8_t cap,
                    CharacterStore& store);

}  // namespace mg::ui
