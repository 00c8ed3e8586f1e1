#pragma once
// One entry of the library index as the front end knows it: what a card shows and what every
// save sends beside the record.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "common/json/record_reader.h"
#include "common/library_entry.h"
#include "common/result.h"
#include "src/record/character_state.h"
#include "src/record/uuid.h"

namespace mg::ui {

struct CharacterSummary {
  Uuid id;
  std::string name;
  std::string metatype;  // the metatype's variant name: "Human", "Elf", "Dwarf", "Ork", "Troll"
  std::string archetype;
  std::string last_modified;
  std::string file_path;  // always written empty; nothing reads it

  bool operator==(const CharacterSummary&) const = default;
};

// An entry as the library store holds it: an entry that a new listing repeats keeps its object,
// so that what shows it can tell it unchanged by its address alone.
using SharedSummary = std::shared_ptr<const CharacterSummary>;

// The six keys both programs share (common/library_entry.h); an entry is always an object.
template <json::RecordOf<CharacterSummary> R, class Visit>
void visit_fields(R& summary, Visit&& visit) {
  visit_library_entry_fields(summary, visit);
}
constexpr json::RecordForm record_form(const CharacterSummary&) { return {"CharacterSummary"}; }

// The summary of `character` as saved at `last_modified` (empty for a character not saved yet).
CharacterSummary summary_of(const CharacterState& character, std::string last_modified);

// The six keys; `id` as lower-case hyphenated text.
nlohmann::json write_summary(const CharacterSummary& summary);

// One entry as the host lists it: an object with all six keys, each a text, `id` a UUID in any
// standard text form; other keys are ignored. The texts are moved out of `entry`, not copied.
Result<CharacterSummary> read_summary(nlohmann::json entry);

// The host's listing: an array of entries, read whole or not at all; its texts are moved out.
Result<std::vector<CharacterSummary>> read_summaries(nlohmann::json listing);
// The same from the listing's JSON text, with no JSON value built on the way.
Result<std::vector<CharacterSummary>> read_listing_text(std::string_view text);

}  // namespace mg::ui
