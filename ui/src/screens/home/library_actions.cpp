#include "src/screens/home/library_actions.h"

#include <utility>

#include "common/json/value_reader.h"
#include "src/bridge/invoke.h"
#include "src/library/args.h"
#include "src/library/library_state.h"
#include "src/library/save_calls.h"
#include "src/record/character_json.h"
#include "src/record/character_store.h"
#include "src/screens/home/home_failures.h"
#include "src/screens/home/logged_failure.h"
#include "src/screens/home/one_at_a_time.h"
#include "src/ui_state/ui_state.h"

namespace mg::ui {
namespace {

OneAtATime g_create;
OneAtATime g_import;
bool g_listed_ahead = false;  // the next visit's listing is already on its way

void open_in_wizard(CharacterState character) {
  character_store().replace_character(std::move(character));
  go_to_step(WizardStep::Step1RoleHistory);
}

// A listing that does not read is told in the words of reading it as a JSON value, without the
// text's line and column: the host wrote it, the user cannot act on a position. Only a fault
// the value hides (a key given twice) keeps the text's words.
std::string listing_fault(const std::string& text, std::string text_fault) {
  auto value = json::read(text);
  if (!value) return "the host's answer is no JSON: " + value.error();
  auto summaries = read_summaries(std::move(*value));
  return summaries ? std::move(text_fault) : summaries.error();
}

void send_listing() {
  after_sent_saves([] {
    // Read as text: a listing of thousands of entries builds no JSON value only to copy it.
    page().invoke_text("list_characters", nullptr, [](HostText answer) {
      const std::string failure = "The library could not be read: ";
      if (!answer) {
        library_store().fail_listing(failure + answer.error());
        return;
      }
      auto summaries = read_listing_text(*answer);
      if (!summaries) {
        library_store().fail_listing(failure + listing_fault(*answer, summaries.error()));
        return;
      }
      library_store().set_summaries(std::move(*summaries));
    });
  });
}

}  // namespace

void list_library() {
  if (std::exchange(g_listed_ahead, false)) return;
  send_listing();
}

void list_library_ahead() {
  g_listed_ahead = true;
  send_listing();
}

void save_new_character(const CharacterState& character, std::function<void()> saved) {
  if (!g_create.begin()) return;
  library_store().set_create_error("");
  CharacterSummary summary = summary_of(character, "");
  SaveArgs args{write_character(character), write_summary(summary)};
  send_save(args, [character, summary = std::move(summary),
                   saved = std::move(saved)](const Answer& answer) {
    g_create.end();
    if (!answer) {
      library_store().set_create_error("The character could not be saved: " +
                                       logged_failure("save_character", answer));
      return;
    }
    clear_home_failures();
    library_store().add_summary(summary);
    open_in_wizard(character);
    saved();
  });
}

void import_character() {
  if (!g_import.begin()) return;
  library_store().set_import_error("");
  invoke("import_character_file", nullptr, [](const Answer& answer) {
    g_import.end();
    const std::string failure = "The file could not be imported: ";
    if (!answer) {
      library_store().set_import_error(failure + logged_failure("import_character_file", answer));
      return;
    }
    // A cancelled dialog is no failure: the screen's failure lines are old news all the same.
    if (answer->is_null()) return clear_home_failures();
    auto character = read_character(*answer);
    if (!character) {
      library_store().set_import_error(failure + character.error());
      return;
    }
    clear_home_failures();
    open_in_wizard(std::move(*character));
  });
}

}  // namespace mg::ui
