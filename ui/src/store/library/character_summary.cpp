/*
 * Converts a character record into a library summary and writes a summary as a JSON object. The id
 * is formatted as a UUID string, and the other fields are copied as they are.
 */
#include "src/store/library/character_summary.h"

#include "src/store/character/character_enums.h"

namespace mg::ui {

// The metatype is stored as its enum name, and file_path is always left empty here.
CharacterSummary summary_of(const CharacterState& character, std::string last_modified) {
  return {character.id,
          character.meta.name,
          std::string(enum_name(character.meta.metatype)),
          character.meta.archetype,
          std::move(last_modified),
          ""};
}

nlohmann::json write_summary(const CharacterSummary& summary) {
  return {{"id", format_uuid(summary.id)},          {"name", summary.name},
          {"metatype", summary.metatype},           {"archetype", summary.archetype},
          {"last_modified", summary.last_modified}, {"file_path", summary.file_path}};
}

}  // namespace mg::ui
