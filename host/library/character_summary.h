#pragma once
// One entry of the library index: six texts the page builds and the host stores unchanged. Only
// `id` is ever looked into (it names the character file). The declaration order is the member
// order of every object written and the element order of the array form.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "common/json/record_reader.h"
#include "common/library_entry.h"
#include "common/result.h"

namespace mg::host {

struct CharacterSummary {
  std::string id;
  std::string name;
  std::string metatype;
  std::string archetype;
  std::string last_modified;
  std::string file_path;

  bool operator==(const CharacterSummary&) const = default;
};

// The fields by key in declaration order (the keys both programs share, common/library_entry.h):
// the readers and the writer walk this one list. An entry may also be given as the array of its
// six texts.
template <::mg::json::RecordOf<CharacterSummary> R, class Visit>
void visit_fields(R& entry, Visit&& visit) {
  visit_library_entry_fields(entry, visit);
}
constexpr ::mg::json::RecordForm record_form(const CharacterSummary&) {
  return {"CharacterSummary", true};
}

// The library index: entries in stored order, duplicates of an id allowed.
using LibraryList = std::vector<CharacterSummary>;

// Reads the whole text of `library.json`: whitespace, one array of entries, whitespace. The
// grammar, nesting limit and wording are every reader's; a key given twice is refused, and every
// error names its line and column. Any fault fails the whole list.
Result<LibraryList> read_summary_list(std::string_view text);

// Reads an entry from a generic value: an object by key (other keys ignored; a wrong field is
// reported for the first key in sorted order, the order the value holds them) or an array of the
// six texts in declaration order. Errors carry no position.
Result<CharacterSummary> summary_from_value(const nlohmann::json& value);

}  // namespace mg::host
