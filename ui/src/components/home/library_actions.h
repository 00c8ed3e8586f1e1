#pragma once
// What the library screen asks of the host: the listing, the first save of a new character and
// the import. Store effects apply when the answer arrives, also after the screen is gone.

#include <functional>

#include "src/store/character/character_state.h"

namespace mg::ui {

// Lists the library into the library store; an unreadable answer lists it as empty.
void list_library();

// Saves a new character with its summary (not saved before: no time yet). On success the summary
// joins the library store, the record becomes the one edited, the wizard opens at its first step
// and `saved` runs; an error is logged and changes nothing.
void save_new_character(const CharacterState& character, std::function<void()> saved);

// Asks the host for a character file and opens the record it holds in the wizard; a cancelled
// dialog or a document that is no record does nothing, an error is logged.
void import_character();

}  // namespace mg::ui
