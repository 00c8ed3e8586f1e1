#include "host/library/character_summary.h"

namespace mg::host {

Result<LibraryList> read_summary_list(std::string_view text) {
  // Sized up front from the text: an entry in object form takes more than 64 bytes (its six keys
  // alone take 60). Growing a large list step by step, each step in fresh memory, costs several
  // times the reading itself.
  constexpr std::size_t kEntryBytesAtLeast = 64;
  LibraryList list;
  list.reserve(text.size() / kEntryBytesAtLeast);
  MG_TRY(::mg::json::read_from_text(text, list));
  return list;
}

Result<CharacterSummary> summary_from_value(const nlohmann::json& value) {
  return ::mg::json::read_from_value<CharacterSummary>(value);
}

}  // namespace mg::host
