/*
 * NewCharacterModal holds the typed name and chosen metatype in local state, starting from an
 * empty name and Human. It passes current values and handlers to new_character_view. Create builds
 * a record with build_new_character and hands it to props.on_create; Cancel calls props.on_close.
 * The view renders one option per MetatypeId and marks the current one selected.
 */
#include "src/components/home/new_character_modal.h"

#include <functional>
#include <string>

#include "src/components/home/new_character.h"
#include "src/store/character/white_space.h"

namespace mg::ui {
namespace {

// What the dialog shows for the typed name and the chosen metatype, with the four handlers the
// user can reach.
struct NewCharacterView {
  // Refers to the state's value; the view lives only for one render.
  const std::string& name;
  MetatypeId metatype;
  Handler on_name;
  Handler on_metatype;
  std::function<void()> on_cancel;
  std::function<void()> on_create;
};

VNode new_character_view(const NewCharacterView& view) {
  Children options;
  // Each option's value and label are the enum name. on_metatype reads that name back through
  // metatype_from_choice.
  for (MetatypeId metatype : all_values<MetatypeId>()) {
    const std::string name(enum_name(metatype));
    options.push_back(
        h("option", {attr("value", name), selected(metatype == view.metatype)}, name));
  }
  return h(
      "div", {class_name("modal-overlay")},
      {h("div", {class_name("modal")},
         {h("h2", {class_name("modal-title")}, "New Character"),
          h("div", {class_name("modal-field")},
            {h("label", {attr("for", "char-name")}, "Name"),
             h("input", {id("char-name"), type("text"), attr("placeholder", "Character name"),
                         value(view.name), on_input(view.on_name)})}),
          h("div", {class_name("modal-field")},
            {h("label", {attr("for", "char-metatype")}, "Metatype"),
             h("select", {id("char-metatype"), on_change(view.on_metatype)}, std::move(options))}),
          h("div", {class_name("modal-actions")},
            {h("button", {class_name("btn-secondary"), on_click(view.on_cancel)}, "Cancel"),
             h("button", {class_name("btn-primary"), on_click(view.on_create)}, "Create")})})});
}

}  // namespace

VNode NewCharacterModal(const NewCharacterModalProps& props) {
  auto name = use_state(std::string());
  auto metatype = use_state(MetatypeId::Human);
  return new_character_view({
      .name = name.value,
      .metatype = metatype.value,
      .on_name = [set = name.set](const Event& event) { set(event.value); },
      .on_metatype =
          [set = metatype.set](const Event& event) { set(metatype_from_choice(event.value)); },
      .on_cancel = [on_close = props.on_close] { on_close(); },
      .on_create =
          [typed = name.value, chosen = metatype.value, on_create = props.on_create] {
            // Blank names are refused; any other is kept exactly as typed.
            if (is_blank(typed)) return;
            // No local reset here; the parent decides whether the dialog closes, and HomeScreen
            // closes it only after a successful save.
            on_create(build_new_character(typed, chosen));
          },
  });
}

}  // namespace mg::ui
