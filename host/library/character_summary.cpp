#include "host/library/character_summary.h"

namespace mg::host {

std::optional<SummaryField> summary_field_of_key(std::string_view key) {
  CharacterSummary entry;
  const std::size_t index = ::mg::json::record_reading::field_index(entry, key);
  if (index == ::mg::json::record_reading::field_count(entry)) return std::nullopt;
  return static_cast<SummaryField>(index);
}

Result<LibraryList> read_summary_list(std::string_view text) {
  // Sized up front from the text: an entry in object form takes more than 64 bytes (its six keys
  // alone take 60). Growing a large list step by step, each step in fresh memory, costs several
  // times the reading itself.
  constexpr std::size_t kEntryBytesAtLeast = 64;
  LibraryList list;
  list.reserve(text.size() / kEntryBytesAtLeast);
  if (Status read = ::mg::json::read_from_text(text, list); !read)
    return std::move(read).take_error();
  return list;
}

Result<CharacterSummary> summary_from_value(const nlohmann::json& value) {
  return ::mg::json::read_from_value<CharacterSummary>(value);
}

Result<std::shared_ptr<const CharacterSummary>> read_summary_argument(const nlohmann::json& value) {
  auto entry = summary_from_value(value);
  if (!entry) return std::move(entry).take_error();
  return std::make_shared<const CharacterSummary>(std::move(*entry));
}

}  // namespace mg::host
