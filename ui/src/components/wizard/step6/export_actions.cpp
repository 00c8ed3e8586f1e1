/*
 * Lays out the Complete, Export PDF and Export Foundry JSON buttons. The export handlers share
 * ownership of the record and the catalogue, which keeps both alive until a later click; the
 * Foundry file name is worked out once per render and moved into its handler.
 */
#include "src/components/wizard/step6/export_actions.h"

#include <string>
#include <utility>

#include "src/components/wizard/step6/export_calls.h"
#include "src/store/ui/ui_state.h"

namespace mg::ui {

VNode export_actions(std::shared_ptr<const CharacterState> character,
                     std::shared_ptr<const GameData> catalogue) {
  // Dereferences character, so a null pointer is not allowed here.
  std::string file_name = foundry_file_name(*character);
  // Never disabled: every click starts another call, also while an earlier one is running.
  return h(
      "div", {class_name("export-actions")},
      {
          h("button", {class_name("complete-btn"), on_click([] { go_to_step(WizardStep::Home); })},
            "Complete"),
          h("button", {class_name("btn-secondary"), on_click([character, catalogue] {
                         print_character_sheet(*character, *catalogue);
                       })},
            "Export PDF"),
          h("button",
            {class_name("btn-secondary"),
             on_click([character, catalogue, file_name = std::move(file_name)] {
               export_foundry_json(*character, *catalogue, file_name);
             })},
            "Export Foundry JSON"),
      });
}

}  // namespace mg::ui
