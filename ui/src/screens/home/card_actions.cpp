#include "src/screens/home/card_actions.h"

#include <functional>
#include <utility>

#include "src/bridge/invoke.h"
#include "src/library/args.h"
#include "src/library/library_state.h"
#include "src/record/character_json.h"
#include "src/record/character_store.h"
#include "src/screens/exports/export_calls.h"
#include "src/screens/home/home_failures.h"
#include "src/screens/home/logged_failure.h"
#include "src/screens/home/one_at_a_time.h"
#include "src/ui_state/ui_state.h"

namespace mg::ui {
namespace {

OneAtATime g_print;
OneAtATime g_export;

// Loads the stored character afresh and hands it on. A refusal (the host's error text for a
// missing file) or a document that is no record is shown on the card as `failure` and the
// reason, and `failed` runs.
void load_then(const Uuid& id, std::string failure, std::function<void(const CharacterState&)> next,
               std::function<void()> failed) {
  library_store().set_card_error(id, "");
  invoke("load_character", to_args(LoadArgs{format_uuid(id)}),
         [id, failure = std::move(failure), next = std::move(next),
          failed = std::move(failed)](const Answer& answer) {
           const auto character =
               answer ? read_character(*answer) : Result<CharacterState>(Error{answer.error()});
           if (character) {
             next(*character);
             return;
           }
           library_store().set_card_error(id, failure + character.error());
           failed();
         });
}

// How an export ended: a refusal is shown on the card; anything else (a cancelled save dialog
// too) is a success of this screen, which clears its failure lines.
ExportDone export_answer(const Uuid& id, std::string failure, OneAtATime& run) {
  return [id, failure = std::move(failure), &run](const Status& end) {
    run.end();
    if (!end) {
      library_store().set_card_error(id, failure + end.error());
      return;
    }
    clear_home_failures();
  };
}

}  // namespace

void open_character(const Uuid& id) {
  load_then(
      id, "The character could not be opened: ",
      [](const CharacterState& character) {
        clear_home_failures();
        character_store().replace_character(character);
        go_to_step(WizardStep::Step1RoleHistory);
      },
      [] {});
}

void print_character(const Uuid& id, SharedGameData catalogue) {
  if (!g_print.begin()) return;
  const std::string failure = kPrintFailure;
  load_then(
      id, failure,
      [id, failure, catalogue = std::move(catalogue)](const CharacterState& character) {
        if (!catalogue) return g_print.end();
        print_character_sheet(character, *catalogue, export_answer(id, failure, g_print));
      },
      [] { g_print.end(); });
}

void export_character(const Uuid& id, std::string default_name, SharedGameData catalogue) {
  if (!g_export.begin()) return;
  const std::string failure = kExportFailure;
  load_then(
      id, failure,
      [id, failure, default_name = std::move(default_name),
       catalogue = std::move(catalogue)](const CharacterState& character) {
        if (!catalogue) return g_export.end();
        export_foundry_json(character, *catalogue, default_name,
                            export_answer(id, failure, g_export));
      },
      [] { g_export.end(); });
}

void delete_character(const Uuid& id) {
  library_store().set_card_error(id, "");
  invoke("delete_character", to_args(DeleteArgs{format_uuid(id)}), [id](const Answer& answer) {
    if (!answer) {
      library_store().set_card_error(
          id, "The character could not be deleted: " + logged_failure("delete_character", answer));
      return;
    }
    library_store().remove_summary(id);
    clear_home_failures();
  });
}

}  // namespace mg::ui
