#pragma once
// The enumerations of the character record, written in its JSON form as their value names.

#include <array>
#include <string_view>

#include "src/record/enum_names.h"

namespace mg::ui {

enum class MetatypeId { Human, Elf, Dwarf, Ork, Troll };
enum class PriorityRank { A, B, C, D, E, Unassigned };
enum class MagicResonanceType {
  Mundane,
  FullMagician,
  AspectedMagician,
  MysticAdept,
  Adept,
  Technomancer,
};
enum class KnowledgeCategory { Knowledge, Language };

// One of the five priority columns; not part of the document.
enum class PriorityColumn { Metatype, Attributes, Skills, MagicResonance, Resources };

// One of the nine core attributes, in the record's order.
enum class CoreAttribute {
  Body,
  Agility,
  Reaction,
  Strength,
  Willpower,
  Logic,
  Intuition,
  Charisma,
  Edge,
};

// One of the 19 active skills, in the record's order.
enum class ActiveSkill {
  Astral,
  Athletics,
  Biotech,
  CloseCombat,
  Con,
  Conjuring,
  Cracking,
  Electronics,
  Enchanting,
  Engineering,
  ExoticWeapons,
  Firearms,
  Influence,
  Outdoors,
  Perception,
  Piloting,
  Sorcery,
  Stealth,
  Tasking,
};

template <>
struct EnumNames<MetatypeId> {
  static constexpr std::array<std::string_view, 5> names{"Human", "Elf", "Dwarf", "Ork", "Troll"};
};
template <>
struct EnumNames<PriorityRank> {
  static constexpr std::array<std::string_view, 6> names{"A", "B", "C", "D", "E", "Unassigned"};
};
template <>
struct EnumNames<MagicResonanceType> {
  static constexpr std::array<std::string_view, 6> names{
      "Mundane", "FullMagician", "AspectedMagician", "MysticAdept", "Adept", "Technomancer"};
};
template <>
struct EnumNames<KnowledgeCategory> {
  static constexpr std::array<std::string_view, 2> names{"Knowledge", "Language"};
};

// The record keys: an attribute's and a skill's key in the JSON form (a skill's key is also
// its id in the catalogue's skill file).
template <>
struct EnumNames<CoreAttribute> {
  static constexpr std::array<std::string_view, 9> names{"body",      "agility",   "reaction",
                                                         "strength",  "willpower", "logic",
                                                         "intuition", "charisma",  "edge"};
};
template <>
struct EnumNames<ActiveSkill> {
  static constexpr std::array<std::string_view, 19> names{
      "astral",         "athletics", "biotech",     "close_combat", "con",
      "conjuring",      "cracking",  "electronics", "enchanting",   "engineering",
      "exotic_weapons", "firearms",  "influence",   "outdoors",     "perception",
      "piloting",       "sorcery",   "stealth",     "tasking"};
};

}  // namespace mg::ui
