/*
 * Three host calls, each finishing in its answer callback. Listing fills the library store. A
 * first save adds the summary and opens the saved record in the wizard. Import opens a read record
 * in the wizard. Failures go to the console as "{command} failed: {text}".
 */
#include "src/components/home/library_actions.h"

#include <utility>

#include "framework/page.h"
#include "src/host_invoke/args.h"
#include "src/host_invoke/invoke.h"
#include "src/store/character/character_json.h"
#include "src/store/character/character_store.h"
#include "src/store/library/library_state.h"
#include "src/store/ui/ui_state.h"

namespace mg::ui {
namespace {

void open_in_wizard(CharacterState character) {
  character_store().replace_character(std::move(character));
  go_to_step(WizardStep::Step1RoleHistory);
}

}  // namespace

void list_library() {
  // These commands take no arguments, so nullptr is sent.
  invoke("list_characters", nullptr, [](const Answer& answer) {
    auto summaries = read_summaries(answer);
    // An unreadable answer clears the list rather than keeping the previous one.
    library_store().set_summaries(summaries ? std::move(*summaries)
                                            : std::vector<CharacterSummary>{});
  });
}

void save_new_character(const CharacterState& character, std::function<void()> saved) {
  // Empty time text: the record has never been saved.
  CharacterSummary summary = summary_of(character, "");
  SaveArgs args{write_character(character), write_summary(summary)};
  invoke("save_character", to_args(args),
         [character, summary = std::move(summary), saved = std::move(saved)](const Answer& answer) {
           if (is_error_text(answer)) {
             page().console_warn("save_character failed: " + answer.get<std::string>());
             return;
           }
           // Order: the library gains the summary, the wizard opens on the record, then saved
           // runs, which closes the dialog for HomeScreen.
           library_store().add_summary(summary);
           open_in_wizard(character);
           saved();
         });
}

void import_character() {
  invoke("import_character_file", nullptr, [](const Answer& answer) {
    if (is_error_text(answer)) {
      page().console_warn("import_character_file failed: " + answer.get<std::string>());
      return;
    }
    // Checked after the error case: null means the user cancelled the file dialog.
    if (answer.is_null()) return;
    auto character = read_character(answer);
    if (character) open_in_wizard(std::move(*character));
  });
}

}  // namespace mg::ui
