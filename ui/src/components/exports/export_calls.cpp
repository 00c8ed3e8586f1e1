/*
 * Each export turns the character and the whole catalogue into JSON, then starts the named host
 * command with both. Any answer goes to the caller's handler, or to a handler that does nothing.
 */
#include "src/components/exports/export_calls.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "src/data/types/game_data_writer.h"
#include "src/host_invoke/args.h"
#include "src/host_invoke/invoke.h"
#include "src/store/character/character_json.h"

namespace mg::ui {
namespace {

// Returns done when it holds a target, otherwise a lambda that does nothing. This way invoke is
// never handed an empty std::function.
std::function<void(Answer)> or_drop(std::function<void(Answer)> done) {
  if (done) return done;
  return [](Answer) {};
}

}  // namespace

std::string foundry_file_name(const CharacterState& character) {
  // The stored name is used verbatim, so a character named "Ana" proposes "Ana.json".
  return character.meta.name + ".json";
}

void print_character_sheet(const CharacterState& character, const GameData& catalogue,
                           std::function<void(Answer)> done) {
  const nlohmann::json record = write_character(character);
  const nlohmann::json game_data = write_game_data(catalogue);
  invoke("print_character_sheet", to_args(PrintSheetArgs{record, game_data}),
         or_drop(std::move(done)));
}

void export_foundry_json(const CharacterState& character, const GameData& catalogue,
                         std::string default_name, std::function<void(Answer)> done) {
  const nlohmann::json record = write_character(character);
  const nlohmann::json game_data = write_game_data(catalogue);
  invoke("export_foundry_json",
         to_args(ExportFoundryArgs{record, game_data, std::move(default_name)}),
         or_drop(std::move(done)));
}

}  // namespace mg::ui
