#pragma once
// A new character as the new-character dialog starts it.

#include <string>
#include <string_view>

#include "src/record/character_state.h"

namespace mg::ui {

// The default record with a fresh random id (from the page's cryptographic source) and the name,
// exactly as given, and the metatype set; every other field keeps its default.
CharacterState build_new_character(std::string name, MetatypeId metatype);

// The metatype a choice of the dialog's select stands for; anything unknown is Human.
MetatypeId metatype_from_choice(std::string_view value);

}  // namespace mg::ui
