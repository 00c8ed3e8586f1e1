#pragma once
// The two export calls of a character: the printable sheet and the Foundry actor. Each starts
// the host command and returns at once; how it ended goes to `done`, and is dropped when there
// is none. The record is sent with its karma spent as the customization step counts it.

#include <functional>
#include <string>

#include "common/result.h"
#include "src/catalogue/game_data.h"
#include "src/record/character_state.h"

namespace mg::ui {

// Success (the sheet's null, the Foundry export's path, or its null for a cancelled save
// dialog), or the host's refusal text.
using ExportDone = std::function<void(const Status&)>;

// The words a failed export is told in, before the host's text, on a card and on the finishing
// page alike.
inline constexpr const char* kPrintFailure = "The sheet could not be printed: ";
inline constexpr const char* kExportFailure = "The character could not be exported: ";

// The file name the Foundry export proposes: the name exactly as stored, then ".json".
std::string foundry_file_name(const CharacterState& character);

// print_character_sheet with the record and the whole catalogue.
void print_character_sheet(const CharacterState& character, const GameData& catalogue,
                           ExportDone done = {});

// export_foundry_json with the record, the whole catalogue and the proposed file name.
void export_foundry_json(const CharacterState& character, const GameData& catalogue,
                         std::string default_name, ExportDone done = {});

}  // namespace mg::ui
