#pragma once
// The one store of the character being edited. It starts with the default record, changes only
// through replace_character and the named operations, and notifies only real changes. Each
// operation keeps the budget figures it touches (nuyen total and spent) in step, and leaves
// the record unchanged rather than carry a field past its width.

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/store.h"
#include "src/record/character_state.h"

namespace mg::ui {

// A Store<CharacterState> to whatever observes it (use_store), but changed through its own
// operations only: the base's general update and replace are hidden here.
class CharacterStore : public Store<CharacterState> {
 public:
  void replace_character(CharacterState character);

  // Role and history.
  void set_name(std::string text);
  void set_metatype(MetatypeId metatype);
  void set_archetype(std::string text);
  void set_gender(std::string text);
  void set_background(std::string text);
  void set_appearance(std::string text);
  void set_personality(std::string text);
  void set_history_notes(std::string text);
  void toggle_comfort_topic(const std::string& topic);

  // Priorities.
  void select_priority(PriorityColumn column, PriorityRank rank);
  void set_magic_type(MagicResonanceType type);

  // Qualities.
  void add_quality(const std::string& quality_id);
  void remove_quality(const std::string& quality_id);

  // Customization.
  void raise_attribute(CoreAttribute attribute);
  void lower_attribute(CoreAttribute attribute);
  void raise_skill(ActiveSkill skill);
  void lower_skill(ActiveSkill skill);
  void set_specialization(ActiveSkill skill, std::string text);
  void increase_karma_to_nuyen();
  void decrease_karma_to_nuyen();

  // Gear.
  void add_gear(const std::string& gear_id, std::string name, std::int32_t unit_cost);
  void increase_gear_quantity(std::size_t index);
  void decrease_gear_quantity(std::size_t index);
  void remove_gear(std::size_t index);

  // Contacts.
  void add_contact();
  void remove_contact(std::size_t index);
  void set_contact_name(std::size_t index, std::string text);
  void set_contact_archetype(std::size_t index, std::string text);
  void raise_contact_loyalty(std::size_t index, std::uint8_t cap);
  void lower_contact_loyalty(std::size_t index);
  void raise_contact_connection(std::size_t index, std::uint8_t cap);
  void lower_contact_connection(std::size_t index);

  // Knowledge and language skills.
  void add_knowledge_skill();
  void remove_knowledge_skill(std::size_t index);
  void set_knowledge_name(std::size_t index, std::string text);
  void set_knowledge_category(std::size_t index, const std::string& text);
  void toggle_native_language(std::size_t index);
  void raise_knowledge_rank(std::size_t index);
  void lower_knowledge_rank(std::size_t index);

 private:
  using Store::replace;
  using Store::update;
};

// The page's one character store, holding the default record from its first use.
CharacterStore& character_store();

}  // namespace mg::ui
