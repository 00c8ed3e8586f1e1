/*
 * Hands exports to the host: each call serializes the character record and the whole catalogue to
 * JSON, packs them into its argument struct and invokes a named host call whose answer is thrown
 * away.
 */
#include "src/components/wizard/step6/export_calls.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "src/data/types/game_data_writer.h"
#include "src/host_invoke/args.h"
#include "src/host_invoke/invoke.h"
#include "src/store/character/character_json.h"

namespace mg::ui {
namespace {

// Ignores the answer, so callers learn nothing of success or failure.
void drop_answer(Answer) {}

}  // namespace

std::string foundry_file_name(const CharacterState& character) {
  // The record's name is used unchanged, with ".json" appended.
  return character.meta.name + ".json";
}

void print_character_sheet(const CharacterState& character, const GameData& catalogue) {
  const nlohmann::json record = write_character(character);
  const nlohmann::json game_data = write_game_data(catalogue);
  invoke("print_character_sheet", to_args(PrintSheetArgs{record, game_data}), drop_answer);
}

void export_foundry_json(const CharacterState& character, const GameData& catalogue,
                         std::string default_name) {
  const nlohmann::json record = write_character(character);
  const nlohmann::json game_data = write_game_data(catalogue);
  invoke("export_foundry_json",
         to_args(ExportFoundryArgs{record, game_data, std::move(default_name)}), drop_answer);
}

}  // namespace mg::ui
