/*
 * Renders the knowledge and language skills as a row_list. knowledge_section wraps the record's
 * pointer in KnowledgeSkills, whose equality looks only at the skill list and Logic, so memo
 * rebuilds the section only when those change. Each row is memoised again on its index and skill.
 * Every control writes back through the character store by index.
 */
#include "src/screens/wizard/step6/knowledge_section.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "framework/component.h"
#include "src/record/character_store.h"
#include "src/screens/wizard/elements/step_elements.h"
#include "src/screens/wizard/step6/finishing_elements.h"
#include "src/screens/wizard/step6/finishing_figures.h"

namespace mg::ui {
namespace {

VNode category_option(KnowledgeCategory option, KnowledgeCategory current) {
  // The option's value and its text are both the enum's name, which matches the value the select
  // reports on change.
  const std::string name(enum_name(option));
  return h("option", {attr("value", name), selected(option == current)}, name);
}

VNode category_list(std::size_t i, KnowledgeCategory category, const std::string& row) {
  CharacterStore& store = character_store();
  return h("select",
           {class_name("gear-select"), attr("aria-label", "Category of " + row),
            value(std::string(enum_name(category))),
            on_change([&store, i](const Event& e) { store.set_knowledge_category(i, e.value); })},
           {category_option(KnowledgeCategory::Knowledge, category),
            category_option(KnowledgeCategory::Language, category)});
}

VNode native_toggle(std::size_t i, bool native) {
  CharacterStore& store = character_store();
  return h("button",
           {class_name(native ? "attr-btn" : "attr-btn btn-secondary"),
            on_click([&store, i] { store.toggle_native_language(i); })},
           native ? "Native" : "Native?");
}

// Holds a copy of the skill, so memo compares values rather than the record.
struct KnowledgeRow {
  std::size_t index;
  KnowledgeSkill skill;
  bool operator==(const KnowledgeRow&) const = default;
};

// Rendered again only when its skill or place changes: a key typed into one row builds no other.
// "+" has no bound of its own: the store keeps the rank at 255.
VNode KnowledgeRowView(const KnowledgeRow& row) {
  const std::size_t i = row.index;
  const KnowledgeSkill& skill = row.skill;
  CharacterStore& store = character_store();
  // The fallback names the row by its place, counting from 1: index 2 gives "knowledge skill 3".
  const std::string name = row_name(skill.name, "knowledge skill " + std::to_string(i + 1));
  return h("div", {class_name("contact-row")},
           {
               row_text_input(
                   "Skill name", skill.name,
                   [&store, i](std::string text) { store.set_knowledge_name(i, std::move(text)); }),
               category_list(i, skill.category, name),
               spinner_group(
                   "Rank", "rank of " + name, skill.rank, {skill.rank <= 1, false},
                   [&store, i] { store.lower_knowledge_rank(i); },
                   [&store, i] { store.raise_knowledge_rank(i); }),
               native_toggle(i, skill.is_native_language),
               remove_button([&store, i] { store.remove_knowledge_skill(i); }),
           });
}

// The section of a record, equal while its knowledge skills and Logic are.
struct KnowledgeSkills {
  std::shared_ptr<const CharacterState> record;
  // Compares through both records' pointers, so both must be non-null.
  bool operator==(const KnowledgeSkills& other) const {
    return record->knowledge_skills == other.record->knowledge_skills &&
           record->attributes.logic.value() == other.record->attributes.logic.value();
  }
};

// Rendered again only when a skill or Logic changes: a key typed elsewhere on the page visits
// none of the rows.
VNode KnowledgeSkillsView(const KnowledgeSkills& shown) {
  const CharacterState& character = *shown.record;
  const std::uint8_t logic = character.attributes.logic.value();
  // The free points equal Logic. With Logic 4, ranks 3 and 2 outside native languages use 5 of 4,
  // and the warning shows.
  const std::uint8_t free_points = knowledge_budget(logic);
  return row_list({
      .title = "KNOWLEDGE & LANGUAGE SKILLS",
      .budget = "Free knowledge skills: " + std::to_string(int{free_points}) + " (Logic " +
                std::to_string(int{logic}) + ")",
      .used = knowledge_used(character.knowledge_skills),
      .total = free_points,
      .over_budget = "Over knowledge budget.",
      .count = character.knowledge_skills.size(),
      .row =
          [&](std::size_t i) {
            // The lambda captures by reference and reads character while row_list builds the rows
            // within this call.
            return memo(KnowledgeRowView, KnowledgeRow{i, character.knowledge_skills[i]});
          },
      .add_text = "+ Add Skill",
      .add = [] { character_store().add_knowledge_skill(); },
  });
}

}  // namespace

VNode knowledge_section(std::shared_ptr<const CharacterState> character) {
  return memo(KnowledgeSkillsView, KnowledgeSkills{std::move(character)});
}

}  // namespace mg::ui
