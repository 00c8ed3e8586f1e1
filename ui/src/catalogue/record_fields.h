/*
 * Pairs every catalogue type with two functions. visit_fields calls the visitor once per field
 * with its JSON key and the member itself. record_form gives the type's name and a flag. One
 * visit_fields template serves both reader and writer, because R is any type that json::RecordOf
 * accepts for that record. The flag is true for every type but GameData, in line with the rule
 * above that only the game data takes no positional form.
 */
#pragma once
// Every catalogue record's fields, by JSON key in declared order, and its name: the reader (which
// also takes that order for the positional form) and the writer walk the same list. The game
// data as a whole is only ever written, so it takes no positional form.

#include "common/json/record_reader.h"
#include "src/catalogue/game_data.h"

namespace mg::ui {

template <json::RecordOf<MetatypePriorityEntry> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  // Keys and call order both matter. Renaming a key changes which JSON key is read and written.
  // Swapping two visits swaps which positional value lands in which member: here the first value
  // by position goes to id and the second to adjustment_points.
  visit("id", r.id);
  visit("adjustment_points", r.adjustment_points);
}
constexpr json::RecordForm record_form(const MetatypePriorityEntry&) {
  // The record's name, then whether it may take the positional form.
  return {"MetatypePriorityEntry", true};
}

template <json::RecordOf<MagicResonanceOption> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("type", r.type);
  visit("rating", r.rating);
}
constexpr json::RecordForm record_form(const MagicResonanceOption&) {
  return {"MagicResonanceOption", true};
}

template <json::RecordOf<PriorityRowData> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  // Nested records and vectors of them are one field each here; their own overloads above give
  // their insides.
  visit("metatypes", r.metatypes);
  visit("attribute_points", r.attribute_points);
  visit("skill_points", r.skill_points);
  visit("resources", r.resources);
  visit("magic_resonance", r.magic_resonance);
}
constexpr json::RecordForm record_form(const PriorityRowData&) { return {"PriorityRowData", true}; }

template <json::RecordOf<PriorityTableData> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  // The whole letter-keyed map is a single field, with its keys kept as read.
  visit("rows", r.rows);
}
constexpr json::RecordForm record_form(const PriorityTableData&) {
  return {"PriorityTableData", true};
}

template <json::RecordOf<AttributeRange> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("min", r.min);
  visit("max", r.max);
}
constexpr json::RecordForm record_form(const AttributeRange&) { return {"AttributeRange", true}; }

template <json::RecordOf<MetatypeAttributeRanges> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  // Nine ranges in the fixed order body through edge, so a positional MetatypeAttributeRanges
  // holds nine AttributeRange values in exactly this order.
  visit("body", r.body);
  visit("agility", r.agility);
  visit("reaction", r.reaction);
  visit("strength", r.strength);
  visit("willpower", r.willpower);
  visit("logic", r.logic);
  visit("intuition", r.intuition);
  visit("charisma", r.charisma);
  visit("edge", r.edge);
}
constexpr json::RecordForm record_form(const MetatypeAttributeRanges&) {
  return {"MetatypeAttributeRanges", true};
}

template <json::RecordOf<MetatypeData> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("id", r.id);
  visit("name", r.name);
  visit("attributes", r.attributes);
  visit("racial_qualities", r.racial_qualities);
}
constexpr json::RecordForm record_form(const MetatypeData&) { return {"MetatypeData", true}; }

template <json::RecordOf<MetatypeListData> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("metatypes", r.metatypes);
}
constexpr json::RecordForm record_form(const MetatypeListData&) {
  return {"MetatypeListData", true};
}

template <json::RecordOf<SkillData> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("id", r.id);
  visit("name", r.name);
  visit("attribute", r.attribute);
  visit("description", r.description);
}
constexpr json::RecordForm record_form(const SkillData&) { return {"SkillData", true}; }

template <json::RecordOf<SkillListData> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("skills", r.skills);
}
constexpr json::RecordForm record_form(const SkillListData&) { return {"SkillListData", true}; }

template <json::RecordOf<QualityData> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("id", r.id);
  visit("name", r.name);
  visit("type", r.type);
  // Written as the positive number the struct keeps for both kinds, with no sign flip for negative
  // qualities.
  visit("karma_cost", r.karma_cost);
  visit("description", r.description);
  visit("has_levels", r.has_levels);
  visit("max_level", r.max_level);
}
constexpr json::RecordForm record_form(const QualityData&) { return {"QualityData", true}; }

template <json::RecordOf<QualityListData> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("qualities", r.qualities);
}
constexpr json::RecordForm record_form(const QualityListData&) { return {"QualityListData", true}; }

template <json::RecordOf<GearData> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("id", r.id);
  visit("name", r.name);
  visit("cost", r.cost);
  visit("availability", r.availability);
  visit("restricted", r.restricted);
  visit("forbidden", r.forbidden);
  visit("essence_cost", r.essence_cost);
  visit("description", r.description);
}
constexpr json::RecordForm record_form(const GearData&) { return {"GearData", true}; }

template <json::RecordOf<GearCategory> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("id", r.id);
  visit("name", r.name);
  visit("gear", r.gear);
}
constexpr json::RecordForm record_form(const GearCategory&) { return {"GearCategory", true}; }

template <json::RecordOf<GearListData> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("categories", r.categories);
}
constexpr json::RecordForm record_form(const GearListData&) { return {"GearListData", true}; }

template <json::RecordOf<GameData> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  // The five catalogue sections, in the order the writer walks them.
  visit("priorities", r.priorities);
  visit("metatypes", r.metatypes);
  visit("skills", r.skills);
  visit("qualities", r.qualities);
  visit("gear", r.gear);
}
// False because GameData is only written; each of its sections is flagged true and keeps its own
// positional form.
constexpr json::RecordForm record_form(const GameData&) { return {"GameData", false}; }

}  // namespace mg::ui
