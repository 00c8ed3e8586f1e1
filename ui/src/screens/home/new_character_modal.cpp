#include "src/screens/home/new_character_modal.h"

#include <functional>
#include <span>
#include <string>
#include <utility>

#include "framework/page.h"
#include "src/record/white_space.h"
#include "src/screens/elements/action_error.h"

namespace mg::ui {
namespace {

// What the dialog shows for the typed name and the chosen metatype, with the handlers the user
// can reach.
struct NewCharacterView {
  const std::string& name;
  MetatypeId metatype;
  const std::string& error;
  Handler on_name;
  Handler on_metatype;
  std::function<void()> on_cancel;
  std::function<void()> on_create;
  Handler on_name_key;
  Handler on_create_key;
};

VNode new_character_view(const NewCharacterView& view) {
  Children options;
  for (MetatypeId metatype : all_values<MetatypeId>()) {
    const std::string name(enum_name(metatype));
    options.push_back(
        h("option", {attr("value", name), selected(metatype == view.metatype)}, name));
  }
  return h(
      "div", {class_name("modal-overlay")},
      {h("div",
         {class_name("modal"), attr("role", "dialog"), attr("aria-modal", "true"),
          attr("aria-labelledby", "new-character-title")},
         {h("h2", {class_name("modal-title"), id("new-character-title")}, "New Character"),
          h("div", {class_name("modal-field")},
            {h("label", {attr("for", "char-name")}, "Name"),
             h("input", {id("char-name"), type("text"), attr("placeholder", "Character name"),
                         value(view.name), on_input(view.on_name), on_keydown(view.on_name_key)})}),
          h("div", {class_name("modal-field")},
            {h("label", {attr("for", "char-metatype")}, "Metatype"),
             h("select",
               {id("char-metatype"), value(std::string(enum_name(view.metatype))),
                on_change(view.on_metatype)},
               std::move(options))}),
          view.error.empty() ? empty() : action_error(view.error),
          h("div", {class_name("modal-actions")},
            {h("button", {class_name("btn-secondary"), on_click(view.on_cancel)}, "Cancel"),
             h("button",
               {class_name("btn-primary"), on_click(view.on_create),
                on_keydown(view.on_create_key)},
               "Create")})})});
}

// The record Create hands on: the default record with a fresh random id (from the page's
// cryptographic source) and the name, exactly as given, and the metatype set; every other field
// keeps its default.
CharacterState build_new_character(std::string name, MetatypeId metatype) {
  CharacterState character;
  character.id = new_uuid_v4([](std::span<std::uint8_t> bytes) { page().random_bytes(bytes); });
  character.meta.name = std::move(name);
  character.meta.metatype = metatype;
  return character;
}

// Tab past the last control or Shift+Tab before the first one: the browser's own move leaves
// the dialog (everything behind it is inert), and the focus is then put on the control at the
// other end, so the four controls form a cycle.
Handler wrap_focus(bool backwards, const char* other_end) {
  return [backwards, other_end](const Event& event) {
    if (event.key != "Tab" || event.shift != backwards) return;
    page().set_timeout(0, [other_end] { page().focus(other_end); });
  };
}

}  // namespace

MetatypeId metatype_from_choice(std::string_view value) {
  const auto chosen = enum_from_name<MetatypeId>(value);
  return chosen.value_or(MetatypeId::Human);
}

VNode NewCharacterModal(const NewCharacterModalProps& props) {
  auto name = use_state(std::string());
  auto metatype = use_state(MetatypeId::Human);
  use_mount_effect([] {
    page().focus(kNameFieldSelector);
    // Once this commit has made the screen behind reachable again (an inert button takes no
    // focus).
    return [] { page().set_timeout(0, [] { page().focus(kNewCharacterSelector); }); };
  });
  return new_character_view({
      .name = name.value,
      .metatype = metatype.value,
      .error = props.error,
      .on_name = [set = name.set](const Event& event) { set(event.value); },
      .on_metatype =
          [set = metatype.set](const Event& event) { set(metatype_from_choice(event.value)); },
      .on_cancel = [on_close = props.on_close] { on_close(); },
      .on_create =
          [typed = name.value, chosen = metatype.value, on_create = props.on_create] {
            // Blank names are refused; any other is kept exactly as typed.
            if (is_blank(typed)) return;
            on_create(build_new_character(typed, chosen));
          },
      .on_name_key = wrap_focus(true, kCreateButtonSelector),
      .on_create_key = wrap_focus(false, kNameFieldSelector),
  });
}

}  // namespace mg::ui
