#include "src/screens/wizard/step6/export_actions.h"

#include <string>
#include <utility>

#include "src/screens/elements/action_error.h"
#include "src/screens/exports/export_calls.h"
#include "src/ui_state/ui_state.h"

namespace mg::ui {
namespace {

// Clears the page's failure as the export starts; a refusal is shown as `failure` and the
// host's text, also when it comes after the page has gone (the next visit starts clear).
ExportDone shown_as(std::string failure) {
  export_failure_store().replace("");
  return [failure = std::move(failure)](const Status& end) {
    if (!end) export_failure_store().replace(failure + end.error());
  };
}

}  // namespace

Store<std::string>& export_failure_store() {
  static Store<std::string> store;
  return store;
}

VNode export_actions(std::shared_ptr<const CharacterState> character,
                     std::shared_ptr<const GameData> catalogue, const std::string& error) {
  std::string file_name = foundry_file_name(*character);
  // Never disabled: every click starts another call, also while an earlier one is running.
  return fragment({
      h("div", {class_name("export-actions")},
        {
            h("button",
              {class_name("complete-btn"), on_click([] { go_to_step(WizardStep::Home); })},
              "Complete"),
            h("button", {class_name("btn-secondary"), on_click([character, catalogue] {
                           print_character_sheet(*character, *catalogue, shown_as(kPrintFailure));
                         })},
              "Export PDF"),
            h("button",
              {class_name("btn-secondary"),
               on_click([character, catalogue, file_name = std::move(file_name)] {
                 export_foundry_json(*character, *catalogue, file_name, shown_as(kExportFailure));
               })},
              "Export Foundry JSON"),
        }),
      error.empty() ? empty() : action_error(error),
  });
}

}  // namespace mg::ui
