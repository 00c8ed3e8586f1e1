#pragma once
// What a character card's buttons do with the stored character. Each starts one host call and
// applies its effects when the answer arrives, also after the card is gone. A failure is shown
// on the card (the library store's card failure) besides any console line.

#include <string>

#include "src/library/character_summary.h"
#include "src/loader/game_data_provider.h"

namespace mg::ui {

// Loads the character and opens it in the wizard at its first step.
void open_character(const Uuid& id);

// Loads the character and sends it with the catalogue to be printed; without a catalogue nothing
// is sent. While a print waits for its answer, another is not started.
void print_character(const Uuid& id, SharedGameData catalogue);

// Loads the character and sends it with the catalogue for the Foundry export, proposing
// `default_name`; as above without a catalogue. While an export (and its save dialog) waits for
// its answer, another is not started.
void export_character(const Uuid& id, std::string default_name, SharedGameData catalogue);

// Deletes the character and drops its entry from the library store.
void delete_character(const Uuid& id);

}  // namespace mg::ui
