/*
 * Card actions work from a character's id, not from the summary on the card. Open, print and
 * export first reload the stored record through load_then and act on that fresh copy. Delete asks
 * the host to delete the record and only then drops the summary from the library store. None of
 * these report a failure on screen; only delete logs one to the console.
 */
#include "src/components/home/card_actions.h"

#include <functional>
#include <utility>

#include "framework/page.h"
#include "src/data/types/game_data_writer.h"
#include "src/host_invoke/args.h"
#include "src/host_invoke/invoke.h"
#include "src/store/character/character_json.h"
#include "src/store/character/character_store.h"
#include "src/store/library/library_state.h"
#include "src/store/ui/ui_state.h"

namespace mg::ui {
namespace {

// Loads the stored character afresh and hands it on; an answer that is no record (an error text
// included) ends the action silently.
void load_then(const Uuid& id, std::function<void(const CharacterState&)> next) {
  // The id is sent as its formatted text form.
  invoke("load_character", to_args(LoadArgs{format_uuid(id)}),
         [next = std::move(next)](const Answer& answer) {
           const auto character = read_character(answer);
           // An answer read_character cannot turn into a record skips next entirely.
           if (character) next(*character);
         });
}

// The answers of the exports are not looked at.
void ignore_answer(const Answer&) {}

}  // namespace

void open_character(const Uuid& id) {
  load_then(id, [](const CharacterState& character) {
    // The store takes the loaded record before the step changes, so the wizard's first render
    // shows it.
    character_store().replace_character(character);
    go_to_step(WizardStep::Step1RoleHistory);
  });
}

void print_character(const Uuid& id, SharedGameData catalogue) {
  load_then(id, [catalogue = std::move(catalogue)](const CharacterState& character) {
    // With no catalogue loaded yet, the freshly loaded record is dropped and nothing is printed.
    if (!catalogue) return;
    const nlohmann::json record = write_character(character);
    const nlohmann::json game_data = write_game_data(*catalogue);
    invoke("print_character_sheet", to_args(PrintSheetArgs{record, game_data}), ignore_answer);
  });
}

void export_character(const Uuid& id, std::string default_name, SharedGameData catalogue) {
  load_then(id, [default_name = std::move(default_name),
                 catalogue = std::move(catalogue)](const CharacterState& character) {
    // Same rule as printing: without a catalogue nothing is exported.
    if (!catalogue) return;
    const nlohmann::json record = write_character(character);
    const nlohmann::json game_data = write_game_data(*catalogue);
    invoke("export_foundry_json", to_args(ExportFoundryArgs{record, game_data, default_name}),
           ignore_answer);
  });
}

void delete_character(const Uuid& id) {
  // The id is captured by value because the answer arrives after this call has returned.
  invoke("delete_character", to_args(DeleteArgs{format_uuid(id)}), [id](const Answer& answer) {
    if (is_error_text(answer)) {
      page().console_warn("delete_character failed: " + answer.get<std::string>());
      return;
    }
    // The summary leaves the library only after the host reports no error.
    library_store().remove_summary(id);
  });
}

}  // namespace mg::ui
