/*
 * Maps each MagicResonanceType to its three written forms through one table indexed by the enum's
 * value, and maps a catalogue key back to a type by a linear search of that same table. The
 * reverse lookup either yields an optional, or, through magic_type_from_str, falls back to Mundane
 * after a console warning.
 */
#include "src/screens/wizard/step2/magic_type_names.h"

#include <array>
#include <cstddef>

#include "framework/page.h"

namespace mg::ui {
namespace {

struct Forms {
  std::string_view key;
  std::string_view label;
  std::string_view short_label;
};

// In the order of MagicResonanceType.
constexpr std::array<Forms, 6> kForms{{
    {"mundane", "Mundane", "Mundane"},
    {"full_magician", "Full Magician", "Full"},
    {"aspected", "Aspected Magician", "Asp"},
    {"mystic_adept", "Mystic Adept", "MA"},
    {"adept", "Adept", "Adept"},
    {"technomancer", "Technomancer", "TM"},
}};

// The type's underlying value is the array index, so kForms must keep enum order with one entry
// per enumerator, and `type` must be one of the six.
const Forms& forms(MagicResonanceType type) { return kForms[static_cast<std::size_t>(type)]; }

}  // namespace

std::string_view magic_type_to_str(MagicResonanceType type) { return forms(type).key; }

std::string_view magic_type_label(MagicResonanceType type) { return forms(type).label; }

std::string_view magic_type_short_label(MagicResonanceType type) { return forms(type).short_label; }

std::optional<MagicResonanceType> magic_type_for_key(std::string_view key) {
  for (std::size_t i = 0; i < kForms.size(); ++i) {
    // The position of the first matching key is the enumerator's value, e.g. "adept" at index 4
    // gives the fifth enumerator.
    if (kForms[i].key == key) return static_cast<MagicResonanceType>(i);
  }
  return std::nullopt;
}

MagicResonanceType magic_type_from_str(std::string_view key) {
  if (const auto type = magic_type_for_key(key)) return *type;
  page().console_warn("unknown magic type: " + std::string(key));
  return MagicResonanceType::Mundane;
}

}  // namespace mg::ui
