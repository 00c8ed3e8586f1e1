#pragma once
// The JSON form of the character record. Written with keys in declared order (an ordered value;
// it converts to nlohmann::json, which keeps keys sorted, wherever that is wanted); read from
// either kind of value, whole or not at all.

#include <nlohmann/json.hpp>

#include "common/result.h"
#include "src/record/character_state.h"

namespace mg::ui {

// Absent optional values are left out; `id` is lower-case hyphenated text; enumerations are
// their value names. Cannot fail.
nlohmann::ordered_json write_character(const CharacterState& character);

// Refuses anything but an object; ignores unknown keys; stops at the first present field that
// fails, else names the first missing one. The error text names the field by its path.
Result<CharacterState> read_character(const nlohmann::json& document);
Result<CharacterState> read_character(const nlohmann::ordered_json& document);

}  // namespace mg::ui
