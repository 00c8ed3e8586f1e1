#pragma once
// One entry of the library index: six texts the page builds and the host stores unchanged. Only
// `id` is ever looked into (it names the character file). The declaration order is the member
// order of every object written and the element order of the array form.

#include <array>
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The library index: entries in stored order, duplicates of an id allowed.
using LibraryList = std::vector<CharacterSummary>;

enum class SummaryField { Id, Name, Metatype, Archetype, LastModified, FilePath };

inline constexpr std::array<SummaryField, 6> kSummaryFields = {
    SummaryField::Id,        SummaryField::Name,         SummaryField::Metatype,
    SummaryField::Archetype, SummaryField::LastModified, SummaryField::FilePath};

// The expectations named in reading errors.
inline constexpr std::string_view kSummaryExpectation = "struct CharacterSummary";
inline constexpr std::string_view kSummaryArrayExpectation =
    "struct CharacterSummary with 6 elements";

std::string_view summary_field_name(SummaryField field);

// The field a key selects: only an exact match of a field name (after escapes are decoded).
std::optional<SummaryField> summary_field_of_key(std::string_view key);

std::string& summary_field(CharacterSummary& entry, SummaryField field);
const std::string& summary_field(const CharacterSummary& entry, SummaryField field);

// Reads an entry from a generic value: an object by key (other keys ignored) or an array of the
// six texts in declaration order. Errors carry no position.
Result<CharacterSummary> summary_from_value(const nlohmann::json& value);

// summary_from_value in the form the router's summary argument takes.
Result<std::shared_ptr<const CharacterSummary>> read_summary_argument(const nlohmann::json& value);

}  // namespace mg::host
