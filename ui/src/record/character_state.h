#pragma once
// The character record: plain values with field-by-field equality. It accepts every value that
// fits its fields; the game's limits belong to the store operations and the rule set.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/record/character_enums.h"
#include "src/record/uuid.h"

namespace mg::ui {

struct CharacterHistory {
  std::string background;
  std::string appearance;
  std::string personality;
  std::string notes;

  bool operator==(const CharacterHistory&) const = default;
};

struct CharacterMeta {
  std::string name;
  MetatypeId metatype = MetatypeId::Human;
  std::string archetype;
  std::string gender;
  CharacterHistory history;
  std::vector<std::string> table_comfort;  // topic display texts, in the order ticked

  bool operator==(const CharacterMeta&) const = default;
};

struct PriorityGrid {
  PriorityRank metatype = PriorityRank::Unassigned;
  PriorityRank attributes = PriorityRank::Unassigned;
  PriorityRank skills = PriorityRank::Unassigned;
  PriorityRank magic_resonance = PriorityRank::Unassigned;
  PriorityRank resources = PriorityRank::Unassigned;
  MagicResonanceType magic_type = MagicResonanceType::Mundane;

  // Every column assigned, each of A to E used once.
  bool is_complete() const;
  // The first column, in column order, that holds the rank.
  std::optional<PriorityColumn> column_with_rank(PriorityRank rank) const;
  PriorityRank rank_for_column(PriorityColumn column) const;
  void set_column_rank(PriorityColumn column, PriorityRank rank);

  bool operator==(const PriorityGrid&) const = default;
};

struct AttributeValue {
  std::uint8_t base = 1;
  std::uint8_t points_spent = 0;

  // base + points_spent; a sum past 255 (only from a document) stops at 255.
  std::uint8_t value() const;

  bool operator==(const AttributeValue&) const = default;
};

struct Attributes {
  AttributeValue body;
  AttributeValue agility;
  AttributeValue reaction;
  AttributeValue strength;
  AttributeValue willpower;
  AttributeValue logic;
  AttributeValue intuition;
  AttributeValue charisma;
  AttributeValue edge;
  std::optional<AttributeValue> magic;      // no operation sets it
  std::optional<AttributeValue> resonance;  // no operation sets it
  std::uint8_t essence = 6;

  AttributeValue& operator[](CoreAttribute attribute);
  const AttributeValue& operator[](CoreAttribute attribute) const;

  bool operator==(const Attributes&) const = default;
};

struct SkillValue {
  std::uint8_t rank = 0;
  std::optional<std::string> specialization;

  bool operator==(const SkillValue&) const = default;
};

struct SkillSet {
  SkillValue astral;
  SkillValue athletics;
  SkillValue biotech;
  SkillValue close_combat;
  SkillValue con;
  SkillValue conjuring;
  SkillValue cracking;
  SkillValue electronics;
  SkillValue enchanting;
  SkillValue engineering;
  SkillValue exotic_weapons;
  SkillValue firearms;
  SkillValue influence;
  SkillValue outdoors;
  SkillValue perception;
  SkillValue piloting;
  SkillValue sorcery;
  SkillValue stealth;
  SkillValue tasking;

  SkillValue& operator[](ActiveSkill skill);
  const SkillValue& operator[](ActiveSkill skill) const;

  bool operator==(const SkillSet&) const = default;
};

struct QualitySelection {
  std::string quality_id;
  std::string notes;

  bool operator==(const QualitySelection&) const = default;
};

struct GearItem {
  std::string gear_id;
  std::string name;
  std::uint32_t quantity = 1;
  std::int32_t unit_cost = 0;  // nuyen, as bought
  std::string notes;

  bool operator==(const GearItem&) const = default;
};

struct Contact {
  std::string name;
  std::string archetype;
  std::uint8_t loyalty = 1;
  std::uint8_t connection = 1;
  std::string notes;

  bool operator==(const Contact&) const = default;
};

struct KnowledgeSkill {
  std::string name;
  KnowledgeCategory category = KnowledgeCategory::Knowledge;
  std::uint8_t rank = 1;
  bool is_native_language = false;

  bool operator==(const KnowledgeSkill&) const = default;
};

struct KarmaBudget {
  std::int32_t total = 50;
  // The customization step's figure, written into what is saved and exported
  // (src/rules/recorded_karma.h); no store operation writes it.
  std::int32_t spent = 0;
  std::int32_t karma_to_nuyen = 0;

  bool operator==(const KarmaBudget&) const = default;
};

struct NuyenBudget {
  std::int32_t total = 0;
  std::int32_t spent = 0;

  bool operator==(const NuyenBudget&) const = default;
};

struct CharacterState {
  Uuid id;
  CharacterMeta meta;
  PriorityGrid priorities;
  Attributes attributes;
  SkillSet skills;
  std::vector<QualitySelection> qualities;
  std::vector<GearItem> gear;
  std::vector<Contact> contacts;
  std::vector<KnowledgeSkill> knowledge_skills;
  KarmaBudget karma;
  NuyenBudget nuyen;

  bool operator==(const CharacterState&) const = default;
};

}  // namespace mg::ui
