/*
 * Pairs each record type of the character with a visit_fields template and a record_form.
 * visit_fields calls the visitor once per member, in the order written here, with the key and a
 * reference to that member. The writer passes a const record, so the same list serves to read
 * members out and to fill them in. Nested records and lists are not walked here: the visitor gets
 * each member whole and handles it by its own type. record_form is chosen by overload on the
 * record type and returns that type's name.
 */
#pragma once
// The one list of every record's fields, by JSON key in declared order, and each record's name.
// The writer and the reader of the JSON form both walk it, so the two can never disagree on a key
// or its order. None takes the positional form: a record is always an object.

#include <string_view>

#include "common/json/record_reader.h"
#include "src/record/character_state.h"

namespace mg::ui {

using json::RecordOf;

// The order of these calls is the order the keys appear in written JSON, because the writer
// inserts each key into an ordered object as it is visited.
template <RecordOf<CharacterHistory> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("background", r.background);
  visit("appearance", r.appearance);
  visit("personality", r.personality);
  visit("notes", r.notes);
}
// The argument serves only to pick the overload; its value is never read.
constexpr json::RecordForm record_form(const CharacterHistory&) { return {"CharacterHistory"}; }

template <RecordOf<CharacterMeta> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("name", r.name);
  visit("metatype", r.metatype);
  visit("archetype", r.archetype);
  visit("gender", r.gender);
  // history is itself a record, so it appears in JSON as a nested object under this key.
  visit("history", r.history);
  // A list of strings, written as a JSON array that keeps the order the topics were ticked.
  visit("table_comfort", r.table_comfort);
}
constexpr json::RecordForm record_form(const CharacterMeta&) { return {"CharacterMeta"}; }

template <RecordOf<PriorityGrid> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("metatype", r.metatype);
  visit("attributes", r.attributes);
  visit("skills", r.skills);
  visit("magic_resonance", r.magic_resonance);
  visit("resources", r.resources);
  visit("magic_type", r.magic_type);
}
constexpr json::RecordForm record_form(const PriorityGrid&) { return {"PriorityGrid"}; }

template <RecordOf<AttributeValue> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("base", r.base);
  visit("points_spent", r.points_spent);
}
constexpr json::RecordForm record_form(const AttributeValue&) { return {"AttributeValue"}; }

template <RecordOf<Attributes> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  // The nine core attributes have no fixed keys here: each key is the enum value's name from
  // EnumNames<CoreAttribute>, and the field is reached through Attributes::operator[]. Renaming a
  // value there changes its JSON key, and a document that uses the old key then lacks the new one.
  for (CoreAttribute attribute : all_values<CoreAttribute>()) {
    visit(enum_name(attribute), r[attribute]);
  }
  // magic and resonance are optional, so the writer leaves their keys out while they are empty.
  visit("magic", r.magic);
  visit("resonance", r.resonance);
  visit("essence", r.essence);
}
constexpr json::RecordForm record_form(const Attributes&) { return {"Attributes"}; }

template <RecordOf<SkillValue> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("rank", r.rank);
  visit("specialization", r.specialization);
}
constexpr json::RecordForm record_form(const SkillValue&) { return {"SkillValue"}; }

template <RecordOf<SkillSet> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  // All nineteen skills come from ActiveSkill in the same way, so the key order follows that
  // enumeration's declared order.
  for (ActiveSkill skill : all_values<ActiveSkill>()) visit(enum_name(skill), r[skill]);
}
constexpr json::RecordForm record_form(const SkillSet&) { return {"SkillSet"}; }

template <RecordOf<QualitySelection> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("quality_id", r.quality_id);
  visit("notes", r.notes);
}
constexpr json::RecordForm record_form(const QualitySelection&) { return {"QualitySelection"}; }

template <RecordOf<GearItem> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("gear_id", r.gear_id);
  visit("name", r.name);
  visit("quantity", r.quantity);
  visit("unit_cost", r.unit_cost);
  visit("notes", r.notes);
}
constexpr json::RecordForm record_form(const GearItem&) { return {"GearItem"}; }

template <RecordOf<Contact> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("name", r.name);
  visit("archetype", r.archetype);
  visit("loyalty", r.loyalty);
  visit("connection", r.connection);
  visit("notes", r.notes);
}
constexpr json::RecordForm record_form(const Contact&) { return {"Contact"}; }

template <RecordOf<KnowledgeSkill> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("name", r.name);
  visit("category", r.category);
  visit("rank", r.rank);
  visit("is_native_language", r.is_native_language);
}
constexpr json::RecordForm record_form(const KnowledgeSkill&) { return {"KnowledgeSkill"}; }

template <RecordOf<KarmaBudget> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("total", r.total);
  visit("spent", r.spent);
  visit("karma_to_nuyen", r.karma_to_nuyen);
}
constexpr json::RecordForm record_form(const KarmaBudget&) { return {"KarmaBudget"}; }

template <RecordOf<NuyenBudget> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("total", r.total);
  visit("spent", r.spent);
}
constexpr json::RecordForm record_form(const NuyenBudget&) { return {"NuyenBudget"}; }

// The top-level record; each member below is either a nested record or a list of records, and a
// list is written as an array of objects.
template <RecordOf<CharacterState> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("id", r.id);
  visit("meta", r.meta);
  visit("priorities", r.priorities);
  visit("attributes", r.attributes);
  visit("skills", r.skills);
  visit("qualities", r.qualities);
  visit("gear", r.gear);
  visit("contacts", r.contacts);
  visit("knowledge_skills", r.knowledge_skills);
  visit("karma", r.karma);
  visit("nuyen", r.nuyen);
}
constexpr json::RecordForm record_form(const CharacterState&) { return {"CharacterState"}; }

}  // namespace mg::ui
