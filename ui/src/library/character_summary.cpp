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
  return {{"id", format_uuid(summary.id)},          {"name", summary.name},
          {"metatype", summary.metatype},           {"archetype", summary.archetype},
          {"last_modified", summary.last_modified}, {"file_path", summary.file_path}};
}

namespace {

// The text under `key`, moved out of the entry, or an error naming the key.
Result<std::string> take_text(nlohmann::json& entry, std::string_view key) {
  const auto found = entry.find(key);
  if (found == entry.end()) return Error{"missing " + std::string(key)};
  if (!found->is_string()) return Error{std::string(key) + " is not a text"};
  return std::move(found->get_ref<std::string&>());
}

}  // namespace

Result<CharacterSummary> read_summary(nlohmann::json entry) {
  if (!entry.is_object()) return Error{"an entry is not an object"};
  CharacterSummary summary;
  const struct {
    std::string_view key;
    std::string* field;
  } texts[] = {{"name", &summary.name},
               {"metatype", &summary.metatype},
               {"archetype", &summary.archetype},
               {"last_modified", &summary.last_modified},
               {"file_path", &summary.file_path}};
  auto id_text = take_text(entry, "id");
  if (!id_text) return std::move(id_text).take_error();
  const auto id = parse_uuid(*id_text);
  if (!id) return Error{"id is not a UUID: " + *id_text};
  summary.id = *id;
  for (const auto& text : texts) {
    auto value = take_text(entry, text.key);
    if (!value) return std::move(value).take_error();
    *text.field = std::move(*value);
  }
  return summary;
}

Result<std::vector<CharacterSummary>> read_summaries(nlohmann::json listing) {
  if (!listing.is_array()) return Error{"the listing is not an array"};
  std::vector<CharacterSummary> summaries;
  summaries.reserve(listing.size());
  for (std::size_t i = 0; i < listing.size(); ++i) {
    auto summary = read_summary(std::move(listing[i]));
    if (!summary) return Error{"entry " + std::to_string(i) + ": " + summary.error()};
    summaries.push_back(std::move(*summary));
  }
  return summaries;
}

}  // namespace mg::ui
