#pragma once
// The one list of every record's fields, by JSON key in declared order. The writer and the
// reader of the JSON form both walk it, so the two can never disagree on a key or its order.

#include <concepts>
#include <string_view>
#include <type_traits>

#include "src/record/character_state.h"

namespace mg::ui {

template <class T, class U>
concept RecordOf = std::same_as<std::remove_const_t<T>, U>;

template <RecordOf<CharacterHistory> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("background", r.background);
  visit("appearance", r.appearance);
  visit("personality", r.personality);
  visit("notes", r.notes);
}

template <RecordOf<CharacterMeta> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("name", r.name);
  visit("metatype", r.metatype);
  visit("archetype", r.archetype);
  visit("gender", r.gender);
  visit("history", r.history);
  visit("table_comfort", r.table_comfort);
}

template <RecordOf<PriorityGrid> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("metatype", r.metatype);
  visit("attributes", r.attributes);
  visit("skills", r.skills);
  visit("magic_resonance", r.magic_resonance);
  visit("resources", r.resources);
  visit("magic_type", r.magic_type);
}

template <RecordOf<AttributeValue> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("base", r.base);
  visit("points_spent", r.points_spent);
}

template <RecordOf<Attributes> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  for (CoreAttribute attribute : all_values<CoreAttribute>()) {
    visit(enum_name(attribute), r[attribute]);
  }
  visit("magic", r.magic);
  visit("resonance", r.resonance);
  visit("essence", r.essence);
}

template <RecordOf<SkillValue> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("rank", r.rank);
  visit("specialization", r.specialization);
}

template <RecordOf<SkillSet> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  for (ActiveSkill skill : all_values<ActiveSkill>()) visit(enum_name(skill), r[skill]);
}

template <RecordOf<QualitySelection> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("quality_id", r.quality_id);
  visit("notes", r.notes);
}

template <RecordOf<GearItem> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("gear_id", r.gear_id);
  visit("name", r.name);
  visit("quantity", r.quantity);
  visit("unit_cost", r.unit_cost);
  visit("notes", r.notes);
}

template <RecordOf<Contact> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("name", r.name);
  visit("archetype", r.archetype);
  visit("loyalty", r.loyalty);
  visit("connection", r.connection);
  visit("notes", r.notes);
}

template <RecordOf<KnowledgeSkill> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("name", r.name);
  visit("category", r.category);
  visit("rank", r.rank);
  visit("is_native_language", r.is_native_language);
}

template <RecordOf<KarmaBudget> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("total", r.total);
  visit("spent", r.spent);
  visit("karma_to_nuyen", r.karma_to_nuyen);
}

template <RecordOf<NuyenBudget> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("total", r.total);
  visit("spent", r.spent);
}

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

// A type with a field list (as opposed to a number, text, enumeration, id or list).
template <class T>
concept FieldRecord = requires(T& record) {
  visit_fields(record, [](std::string_view, auto&) {});
};

}  // namespace mg::ui
