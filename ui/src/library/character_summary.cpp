/*
 * Makes and converts the library's index entries: summary_of fills one from a character record,
 * write_summary turns it into a JSON object key by key, and the three readers hand an entry, a
 * listing or listing text to the shared record reader as CharacterSummary records.
 */
#include "src/library/character_summary.h"

#include <string_view>

#include "src/record/character_enums.h"

namespace mg::ui {

CharacterSummary summary_of(const CharacterState& character, std::string last_modified) {
  return {character.id,
          character.meta.name,
          std::string(enum_name(character.meta.metatype)),
          character.meta.archetype,
          std::move(last_modified),
          ""};
}

nlohmann::json write_summary(const CharacterSummary& summary) {
  nlohmann::json entry = nlohmann::json::object();
  // visit_fields passes every key with its field; only the Uuid needs formatting, and the five
  // texts go in as they are.
  visit_fields(summary, [&]<class F>(std::string_view key, const F& field) {
    if constexpr (std::is_same_v<F, Uuid>) {
      entry[std::string(key)] = format_uuid(field);
    } else {
      entry[std::string(key)] = field;
    }
  });
  return entry;
}

Result<CharacterSummary> read_summary(nlohmann::json entry) {
  return json::read_from_value<CharacterSummary>(entry);
}

Result<std::vector<CharacterSummary>> read_summaries(nlohmann::json listing) {
  return json::read_from_value<std::vector<CharacterSummary>>(listing);
}

Result<std::vector<CharacterSummary>> read_listing_text(std::string_view text) {
  return json::read_from_text<std::vector<CharacterSummary>>(text);
}

}  // namespace mg::ui
