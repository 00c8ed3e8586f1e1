#include "common/json/record_reader.h"
#include "src/record/character_fields.h"
#include "src/record/character_json.h"

namespace mg::ui {
namespace {

// Fields are read in declared order, whatever order the document keeps its keys in, and a
// whole number is an integer however it is written (5.0, 1e2).
constexpr json::ReadRules kCharacterRules{.whole_numbers_are_integers = true,
                                          .members_in_stored_order = false};

}  // namespace

Result<CharacterState> read_character(const nlohmann::json& document) {
  return json::read_from_value<CharacterState>(document, kCharacterRules);
}

Result<CharacterState> read_character(const nlohmann::ordered_json& document) {
  return json::read_from_value<CharacterState>(document, kCharacterRules);
}

}  // namespace mg::ui
