#pragma once
// The JSON keys of every catalogue record, in field order, shared by the reader (which also
// takes that order for the positional form) and the writer.

#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "src/catalogue/game_data.h"

namespace mg::ui {

template <class Record, class Member>
struct RecordField {
  std::string_view key;
  Member Record::*member;
};

template <class Record, class Member>
constexpr RecordField<Record, Member> field(std::string_view key, Member Record::*member) {
  return {key, member};
}

// Specialised for each record: its name (for errors) and its fields.
template <class Record>
struct RecordFields;

template <class T>
concept CatalogueRecord = requires {
  RecordFields<T>::name;
  RecordFields<T>::fields;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <>
struct RecordFields<MetatypePriorityEntry> {
  static constexpr std::string_view name = "MetatypePriorityEntry";
  static constexpr auto fields =
      std::make_tuple(field("id", &MetatypePriorityEntry::id),
                      field("adjustment_points", &MetatypePriorityEntry::adjustment_points));
};

template <>
struct RecordFields<MagicResonanceOption> {
  static constexpr std::string_view name = "MagicResonanceOption";
  static constexpr auto fields = std::make_tuple(field("type", &MagicResonanceOption::type),
                                                 field("rating", &MagicResonanceOption::rating));
};

template <>
struct RecordFields<PriorityRowData> {
  static constexpr std::string_view name = "PriorityRowData";
  static constexpr auto fields =
      std::make_tuple(field("metatypes", &PriorityRowData::metatypes),
                      field("attribute_points", &PriorityRowData::attribute_points),
                      field("skill_points", &PriorityRowData::skill_points),
                      field("resources", &PriorityRowData::resources),
                      field("magic_resonance", &PriorityRowData::magic_resonance));
};

template <>
struct RecordFields<PriorityTableData> {
  static constexpr std::string_view name = "PriorityTableData";
  static constexpr auto fields = std::make_tuple(field("rows", &PriorityTableData::rows));
};

template <>
struct RecordFields<AttributeRange> {
  static constexpr std::string_view name = "AttributeRange";
  static constexpr auto fields =
      std::make_tuple(field("min", &AttributeRange::min), field("max", &AttributeRange::max));
};

template <>
struct RecordFields<MetatypeAttributeRanges> {
  using R = MetatypeAttributeRanges;
  static constexpr std::string_view name = "MetatypeAttributeRanges";
  static constexpr auto fields = std::make_tuple(
      field("body", &R::body), field("agility", &R::agility), field("reaction", &R::reaction),
      field("strength", &R::strength), field("willpower", &R::willpower), field("logic", &R::logic),
      field("intuition", &R::intuition), field("charisma", &R::charisma), field("edge", &R::edge));
};

template <>
struct RecordFields<MetatypeData> {
  static constexpr std::string_view name = "MetatypeData";
  static constexpr auto fields =
      std::make_tuple(field("id", &MetatypeData::id), field("name", &MetatypeData::name),
                      field("attributes", &MetatypeData::attributes),
                      field("racial_qualities", &MetatypeData::racial_qualities));
};

template <>
struct RecordFields<MetatypeListData> {
  static constexpr std::string_view name = "MetatypeListData";
  static constexpr auto fields = std::make_tuple(field("metatypes", &MetatypeListData::metatypes));
};

template <>
struct RecordFields<SkillData> {
  static constexpr std::string_view name = "SkillData";
  static constexpr auto fields = std::make_tuple(
      field("id", &SkillData::id), field("name", &SkillData::name),
      field("attribute", &SkillData::attribute), field("description", &SkillData::description));
};

template <>
struct RecordFields<SkillListData> {
  static constexpr std::string_view name = "SkillListData";
  static constexpr auto fields = std::make_tuple(field("skills", &SkillListData::skills));
};

template <>
struct RecordFields<QualityData> {
  static constexpr std::string_view name = "QualityData";
  static constexpr auto fields = std::make_tuple(
      field("id", &QualityData::id), field("name", &QualityData::name),
      field("type", &QualityData::type), field("karma_cost", &QualityData::karma_cost),
      field("description", &QualityData::description),
      field("has_levels", &QualityData::has_levels), field("max_level", &QualityData::max_level));
};

template <>
struct RecordFields<QualityListData> {
  static constexpr std::string_view name = "QualityListData";
  static constexpr auto fields = std::make_tuple(field("qualities", &QualityListData::qualities));
};

template <>
struct RecordFields<GearData> {
  static constexpr std::string_view name = "GearData";
  static constexpr auto fields = std::make_tuple(
      field("id", &GearData::id), field("name", &GearData::name), field("cost", &GearData::cost),
      field("availability", &GearData::availability), field("restricted", &GearData::restricted),
      field("forbidden", &GearData::forbidden), field("essence_cost", &GearData::essence_cost),
      field("description", &GearData::description));
};

template <>
struct RecordFields<GearCategory> {
  static constexpr std::string_view name = "GearCategory";
  static constexpr auto fields =
      std::make_tuple(field("id", &GearCategory::id), field("name", &GearCategory::name),
                      field("gear", &GearCategory::gear));
};

template <>
struct RecordFields<GearListData> {
  static constexpr std::string_view name = "GearListData";
  static constexpr auto fields = std::make_tuple(field("categories", &GearListData::categories));
};

template <>
struct RecordFields<GameData> {
  static constexpr std::string_view name = "GameData";
  static constexpr auto fields =
      std::make_tuple(field("priorities", &GameData::priorities),
                      field("metatypes", &GameData::metatypes), field("skills", &GameData::skills),
                      field("qualities", &GameData::qualities), field("gear", &GameData::gear));
};

// Calls `visit(field)` for every field of `Record`, in order.
template <CatalogueRecord Record, class Visit>
constexpr void for_each_field(Visit&& visit) {
  std::apply([&](const auto&... fields) { (visit(fields), ...); }, RecordFields<Record>::fields);
}

template <CatalogueRecord Record>
constexpr std::size_t field_count = std::tuple_size_v<decltype(RecordFields<Record>::fields)>;

}  // namespace mg::ui
