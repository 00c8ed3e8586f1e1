#pragma once
// The written forms of a magic or resonance type: the catalogue's key, the short label of the
// priority cells and the label of the type select.

#include <optional>
#include <string>
#include <string_view>

#include "src/record/character_enums.h"

namespace mg::ui {

// The catalogue key: "mundane", "full_magician", "aspected", "mystic_adept", "adept",
// "technomancer".
std::string_view magic_type_to_str(MagicResonanceType type);
// The select's label: "Mundane", "Full Magician", "Aspected Magician", "Mystic Adept", "Adept",
// "Technomancer".
std::string_view magic_type_label(MagicResonanceType type);
// The cells' short label: "Mundane", "Full", "Asp", "MA", "Adept", "TM".
std::string_view magic_type_short_label(MagicResonanceType type);

// The type whose catalogue key is `key`, or none.
std::optional<MagicResonanceType> magic_type_for_key(std::string_view key);
// The type of a catalogue key; any other text is reported on the console as
// "unknown magic type: {}" and read as Mundane.
MagicResonanceType magic_type_from_str(std::string_view key);

}  // namespace mg::ui
