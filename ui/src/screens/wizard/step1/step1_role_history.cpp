#include "src/screens/wizard/step1/step1_role_history.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "framework/component.h"
#include "framework/hooks.h"
#include "src/screens/wizard/elements/metatype_options.h"
#include "src/screens/wizard/elements/step_elements.h"

namespace mg::ui {
namespace {

constexpr std::array<std::string_view, 4> kArchetypeSuggestions{
    "Arcane Specialist", "Face", "Street Samurai", "Technology Specialist"};

// Each topic text is at once the box's label, its id suffix and the value kept in the record.
constexpr std::array<std::string_view, 7> kComfortTopics{
    "Wetwork (assassination)",
    "Drug use / addiction",
    "Human trafficking",
    "Graphic violence",
    "Racism / metatype discrimination",
    "Corporate espionage (grey area)",
    "Personal loss / trauma",
};

using TextOperation = void (CharacterStore::*)(std::string);

// Applies a text operation with the field's whole text on every input event.
Prop apply_on_input(CharacterStore& store, TextOperation operation) {
  return on_input([&store, operation](const Event& event) { (store.*operation)(event.value); });
}

VNode label_for(const std::string& control_id, std::string_view text) {
  return h("label", {attr("for", control_id)}, text);
}

VNode form_group(ListOf<VNode> children) {
  return h("div", {class_name("form-group")}, std::move(children));
}

// A labelled text field or text area of the record's role and history, rendered again only
// when its own text changes.
struct TextField {
  std::string_view control_id;
  std::string_view label;
  std::string text;
  bool area;
  CharacterStore* store;
  TextOperation operation;
  bool operator==(const TextField&) const = default;
};

VNode TextFieldView(const TextField& field) {
  const std::string control_id(field.control_id);
  if (field.area) {
    return form_group(
        {label_for(control_id, field.label),
         h("textarea", {id(control_id), class_name("form-textarea"), value(field.text),
                        apply_on_input(*field.store, field.operation)})});
  }
  return form_group(
      {label_for(control_id, field.label),
       h("input", {id(control_id), type("text"), class_name("form-input"), value(field.text),
                   apply_on_input(*field.store, field.operation)})});
}

VNode text_input(std::string_view control_id, std::string_view label, const std::string& text,
                 CharacterStore& store, TextOperation operation) {
  return memo(TextFieldView, TextField{control_id, label, text, false, &store, operation});
}

VNode text_area(std::string_view control_id, std::string_view label, const std::string& text,
                CharacterStore& store, TextOperation operation) {
  return memo(TextFieldView, TextField{control_id, label, text, true, &store, operation});
}

VNode archetype_input(const std::string& archetype, CharacterStore& store) {
  Children suggestions;
  for (std::string_view suggestion : kArchetypeSuggestions) {
    suggestions.push_back(h("option", {attr("value", std::string(suggestion))}));
  }
  return form_group(
      {label_for("char-archetype", "Archetype"),
       h("input", {id("char-archetype"), type("text"), attr("list", "archetype-suggestions"),
                   class_name("form-input"), value(archetype),
                   apply_on_input(store, &CharacterStore::set_archetype)}),
       h("datalist", {id("archetype-suggestions")}, std::move(suggestions))});
}

struct MetatypeChoice {
  MetatypeId metatype;
  CharacterStore* store;
  bool operator==(const MetatypeChoice&) const = default;
};

// The record's metatype carries the `selected` mark on its option and is the select's value,
// which is written at every render of the select: rendered again only when the metatype
// changes, not while a field is typed into.
VNode MetatypeSelectView(const MetatypeChoice& choice) {
  const MetatypeId metatype = choice.metatype;
  CharacterStore& store = *choice.store;
  Children options;
  std::string current;
  for (const MetatypeOption& option : kMetatypeOptions) {
    if (option.metatype == metatype) current = option.value;
    options.push_back(h(
        "option", {attr("value", std::string(option.value)), selected(option.metatype == metatype)},
        option.text));
  }
  return form_group({label_for("char-metatype", "Metatype"),
                     h("select",
                       {id("char-metatype"), class_name("form-select"), value(std::move(current)),
                        on_change([&store](const Event& event) {
                          store.set_metatype(parse_metatype(event.value));
                        })},
                       std::move(options))});
}

VNode metatype_select(MetatypeId metatype, CharacterStore& store) {
  return memo(MetatypeSelectView, MetatypeChoice{metatype, &store});
}

// A box is ticked while the list holds its topic; a change toggles the topic whatever the box's
// own state, so a topic held twice needs two changes to clear.
VNode comfort_list(const std::vector<std::string>& held, CharacterStore& store) {
  Children items;
  for (std::string_view topic_text : kComfortTopics) {
    std::string topic(topic_text);
    const std::string box_id = "comfort-" + topic;
    const bool ticked = std::find(held.begin(), held.end(), topic) != held.end();
    items.push_back(
        h("li", {class_name("comfort-item")},
          {h("input", {type("checkbox"), id(box_id), checked(ticked),
                       on_change([&store, topic] { store.toggle_comfort_topic(topic); })}),
           label_for(box_id, topic)}));
  }
  return form_group({h("label", {}, "Content your character is comfortable with:"),
                     h("ul", {class_name("comfort-list")}, std::move(items))});
}

}  // namespace

VNode role_history_view(const CharacterMeta& meta, CharacterStore& store) {
  const CharacterHistory& history = meta.history;
  return step_frame(
      "ROLE & HISTORY",
      {text_input("char-name", "Character Name", meta.name, store, &CharacterStore::set_name),
       archetype_input(meta.archetype, store), metatype_select(meta.metatype, store),
       text_input("char-gender", "Gender", meta.gender, store, &CharacterStore::set_gender),
       section_divider("HISTORY"),
       text_area("char-background", "Where were you born / raised?", history.background, store,
                 &CharacterStore::set_background),
       text_area("char-appearance", "Appearance", history.appearance, store,
                 &CharacterStore::set_appearance),
       text_area("char-personality", "Personality", history.personality, store,
                 &CharacterStore::set_personality),
       text_area("char-notes", "Notes", history.notes, store, &CharacterStore::set_history_notes),
       section_divider("TABLE COMFORT"), comfort_list(meta.table_comfort, store)});
}

VNode Step1RoleHistory() {
  CharacterStore& store = character_store();
  const auto record = use_store(store);
  return role_history_view(record->meta, store);
}

}  // namespace mg::ui
