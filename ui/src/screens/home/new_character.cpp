/*
 * Starts a new character record and maps a select choice back to a metatype.
 */
#include "src/screens/home/new_character.h"

#include <span>
#include <utility>

#include "framework/page.h"

namespace mg::ui {

CharacterState build_new_character(std::string name, MetatypeId metatype) {
  CharacterState character;
  // The id's bytes are filled by the page's random source through this callback.
  character.id = new_uuid_v4([](std::span<std::uint8_t> bytes) { page().random_bytes(bytes); });
  character.meta.name = std::move(name);
  character.meta.metatype = metatype;
  return character;
}

MetatypeId metatype_from_choice(std::string_view value) {
  const auto chosen = enum_from_name<MetatypeId>(value);
  // Any value the enum lookup does not recognise yields Human.
  return chosen.value_or(MetatypeId::Human);
}

}  // namespace mg::ui
