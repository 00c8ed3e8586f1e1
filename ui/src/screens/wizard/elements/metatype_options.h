#pragma once
// The metatype select's options: a lower-case option value and a shown text per metatype.

#include <array>
#include <string_view>

#include "src/record/character_enums.h"

namespace mg::ui {

struct MetatypeOption {
  MetatypeId metatype;
  std::string_view value;
  std::string_view text;
};

// In the order the select lists them.
inline constexpr std::array<MetatypeOption, 5> kMetatypeOptions{{
    {MetatypeId::Human, "human", "Human"},
    {MetatypeId::Elf, "elf", "Elf"},
    {MetatypeId::Dwarf, "dwarf", "Dwarf"},
    {MetatypeId::Ork, "ork", "Ork"},
    {MetatypeId::Troll, "troll", "Troll"},
}};

// The metatype an option value stands for; any text that names none, "human" included, is Human.
MetatypeId parse_metatype(std::string_view value);

// The option value that stands for `metatype`.
std::string_view metatype_option_value(MetatypeId metatype);

}  // namespace mg::ui
