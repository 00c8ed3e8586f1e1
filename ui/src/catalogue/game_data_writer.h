#pragma once
// Writes the catalogue as the plain JSON value that the exports receive as `gameData`.

#include <nlohmann/json.hpp>

#include "src/catalogue/game_data.h"

namespace mg::ui {

// Every record a plain object with its own keys, lists as arrays, the rows as an object with one
// member per row key, and `essence_cost` left out when absent. The value type keeps object keys
// sorted, which is how the host holds them too.
nlohmann::json write_game_data(const GameData& data);

// A single-precision number widened to double precision and written as a script number would be:
// 0.1f becomes 0.10000000149011612, and a whole value such as 2.0f becomes the integer 2.
nlohmann::json widened_number(float value);

}  // namespace mg::ui
