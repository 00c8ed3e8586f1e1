/*
 * Starts the two host export commands with the character record and the whole catalogue, both
 * written as JSON. Before the record is written it is passed through with_recorded_karma, so its
 * karma.spent matches what step four counts. The calls do not wait: `ended` turns the host's
 * answer into a Status and passes it to `done` only when one was given.
 */
#include "src/screens/exports/export_calls.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "src/bridge/invoke.h"
#include "src/catalogue/game_data_writer.h"
#include "src/record/character_json.h"
#include "src/rules/recorded_karma.h"
#include "src/screens/exports/export_args.h"

namespace mg::ui {
namespace {

// A text answer (the Foundry export's path) is a success like null: only a refusal fails.
std::function<void(Answer)> ended(ExportDone done) {
  return [done = std::move(done)](const Answer& answer) {
    if (!done) return;
    // Any answer that is not an error is a success, whatever value it carries; only the error text
    // is kept in the Status.
    done(answer ? Status() : Status(Error{answer.error()}));
  };
}

}  // namespace

std::string foundry_file_name(const CharacterState& character) {
  // The stored name is used unchanged, including an empty name, which gives just ".json".
  return character.meta.name + ".json";
}

void print_character_sheet(const CharacterState& character, const GameData& catalogue,
                           ExportDone done) {
  // The catalogue is passed so the recorded karma uses the priority table's allowances instead of
  // the zero allowances used when there is no catalogue.
  const nlohmann::json record = write_character(with_recorded_karma(character, &catalogue));
  const nlohmann::json game_data = write_game_data(catalogue);
  invoke("print_character_sheet", to_args(PrintSheetArgs{record, game_data}),
         ended(std::move(done)));
}

void export_foundry_json(const CharacterState& character, const GameData& catalogue,
                         std::string default_name, ExportDone done) {
  const nlohmann::json record = write_character(with_recorded_karma(character, &catalogue));
  const nlohmann::json game_data = write_game_data(catalogue);
  invoke("export_foundry_json",
         to_args(ExportFoundryArgs{record, game_data, std::move(default_name)}),
         ended(std::move(done)));
}

}  // namespace mg::ui
