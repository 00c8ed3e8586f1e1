#pragma once
// The two export calls of a character: the printable sheet and the Foundry actor. Each starts
// the host command and returns at once; the answer (a path, null or an error text) goes to
// `done`, and is dropped when there is none.

#include <functional>
#include <string>

#include "src/data/types/game_data.h"
#include "src/host_invoke/invoke.h"
#include "src/store/character/character_state.h"

namespace mg::ui {

// The file name the Foundry export proposes: the name exactly as stored, then ".json".
std::string foundry_file_name(const CharacterState& character);

// print_character_sheet with the record and the whole catalogue.
void print_character_sheet(const CharacterState& character, const GameData& catalogue,
                           std::function<void(Answer)> done = {});

// export_foundry_json with the record, the whole catalogue and the proposed file name.
void export_foundry_json(const CharacterState& character, const GameData& catalogue,
                         std::string default_name, std::function<void(Answer)> done = {});

}  // namespace mg::ui
