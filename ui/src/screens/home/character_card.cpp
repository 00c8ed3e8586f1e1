/*
 * Renders one library card from its props: the summary's name, metatype, archetype and
 * last-modified text, four buttons that hand the card's id to the card actions, and the failure
 * line below them. The handlers hold copies of the id and the shared catalogue handle, not
 * references into the props.
 */
#include "src/screens/home/character_card.h"

#include "src/screens/elements/action_error.h"
#include "src/screens/home/card_actions.h"

namespace mg::ui {

VNode CharacterCard(const CharacterCardProps& props) {
  // Dereferenced without a check: the props keep the summary non-null.
  const CharacterSummary& summary = *props.summary;
  const SharedGameData& catalogue = props.catalogue;
  // Copied out so each click handler can hold it by value.
  const Uuid id = summary.id;
  return h(
      "div", {class_name("character-card")},
      {h("div", {class_name("character-card-info")},
         {h("span", {class_name("character-name")}, summary.name),
          h("span", {class_name("character-meta")},
            summary.metatype + " \u2014 " + summary.archetype),
          h("span", {class_name("character-modified")}, summary.last_modified)}),
       h("div", {class_name("character-card-actions")},
         {h("button", {class_name("btn-primary"), on_click([id] { open_character(id); })}, "Open"),
          h("button", {class_name("btn-secondary"), on_click([id, catalogue] {
                         print_character(id, catalogue);
                       })},
            "PDF"),
          h("button",
            {class_name("btn-secondary"), on_click([id, file = summary.name + ".json", catalogue] {
               // The proposed file name is the summary's name plus ".json", e.g. "Ava" gives
               // "Ava.json".
               export_character(id, file, catalogue);
             })},
            "Foundry"),
          h("button", {class_name("btn-danger"), on_click([id] { delete_character(id); })},
            "Delete")}),
       // Below the buttons, so that a failure told moves none of them: a second press meets the
       // button the first one did.
       props.error.empty() ? empty() : action_error(props.error)});
}

}  // namespace mg::ui
