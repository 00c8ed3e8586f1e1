#pragma once
// What the library screen asks of the host: the listing, the first save of a new character and
// the import. Store effects apply when the answer arrives, also after the screen is gone; a
// failure is shown in the library store's messages besides the console lines.

#include <functional>

#include "src/record/character_state.h"

namespace mg::ui {

// Lists the library into the library store once every save sent before has been answered, so
// the listing shows them; an unreadable answer is shown as the listing's failure.
void list_library();

// Sends the listing of the screen's first visit at page start, while the catalogue is still on
// its way and nothing can change the library yet: the next list_library call takes this
// listing's answer instead of sending another.
void list_library_ahead();

// Saves a new character with its summary (not saved before: no time yet). On success the summary
// joins the library store, the record becomes the one edited, the wizard opens at its first step
// and `saved` runs; an error is logged, shown as the create failure and changes nothing else.
// While a save of a new character is waiting for its answer, another is not started.
void save_new_character(const CharacterState& character, std::function<void()> saved);

// Asks the host for a character file and opens the record it holds in the wizard; a cancelled
// dialog does nothing, an error or a document that is no record is shown as the import failure.
// While the host's dialog is open, another import is not started.
void import_character();

}  // namespace mg::ui
