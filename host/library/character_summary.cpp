#include "host/library/character_summary.h"

#include "host/json/record_errors.h"

namespace mg::host {

namespace {

constexpr std::array<std::string_view, 6> kFieldNames = {"id",        "name",          "metatype",
                                                         "archetype", "last_modified", "file_path"};

constexpr std::array<std::string CharacterSummary::*, 6> kFieldMembers = {
    &CharacterSummary::id,        &CharacterSummary::name,          &CharacterSummary::metatype,
    &CharacterSummary::archetype, &CharacterSummary::last_modified, &CharacterSummary::file_path};

// The expectation of an array that holds more than the six texts.
constexpr std::string_view kFewerElements = "fewer elements";

std::size_t index_of(SummaryField field) { return static_cast<std::size_t>(field); }

// The first field in declaration order that `seen` does not hold, if any.
std::optional<SummaryField> first_missing(const std::array<bool, 6>& seen) {
  for (SummaryField field : kSummaryFields) {
    if (!seen[index_of(field)]) return field;
  }
  return std::nullopt;
}

Result<CharacterSummary> summary_from_object(const nlohmann::json& object) {
  CharacterSummary entry;
  std::array<bool, 6> seen{};
  // The members come in sorted key order, so a wrong type is reported for the first key in
  // that order.
  for (const auto& [key, value] : object.items()) {
    const auto field = summary_field_of_key(key);
    if (!field) continue;
    if (!value.is_string()) {
      return Error{json::invalid_type(value, json::expecting_string)};
    }
    summary_field(entry, *field) = value.get_ref<const std::string&>();
    seen[index_of(*field)] = true;
  }
  if (const auto missing = first_missing(seen))
    return Error{json::missing_field(summary_field_name(*missing))};
  return entry;
}

Result<CharacterSummary> summary_from_array(const nlohmann::json& array) {
  CharacterSummary entry;
  for (std::size_t i = 0; i < kSummaryFields.size(); ++i) {
    if (i == array.size()) {
      return Error{json::invalid_length(i, kSummaryArrayExpectation)};
    }
    const nlohmann::json& element = array[i];
    if (!element.is_string()) {
      return Error{json::invalid_type(element, json::expecting_string)};
    }
    summary_field(entry, kSummaryFields[i]) = element.get_ref<const std::string&>();
  }
  if (array.size() > kSummaryFields.size()) {
    return Error{json::invalid_length(array.size(), kFewerElements)};
  }
  return entry;
}

}  // namespace

std::string_view summary_field_name(SummaryField field) { return kFieldNames[index_of(field)]; }

std::optional<SummaryField> summary_field_of_key(std::string_view key) {
  for (SummaryField field : kSummaryFields) {
    if (summary_field_name(field) == key) return field;
  }
  return std::nullopt;
}

std::string& summary_field(CharacterSummary& entry, SummaryField field) {
  return entry.*kFieldMembers[index_of(field)];
}

const std::string& summary_field(const CharacterSummary& entry, SummaryField field) {
  return entry.*kFieldMembers[index_of(field)];
}

Result<CharacterSummary> summary_from_value(const nlohmann::json& value) {
  if (value.is_object()) return summary_from_object(value);
  if (value.is_array()) return summary_from_array(value);
  return Error{json::invalid_type(value, kSummaryExpectation)};
}

Result<std::shared_ptr<const CharacterSummary>> read_summary_argument(const nlohmann::json& value) {
  auto entry = summary_from_value(value);
  if (!entry) return std::move(entry).take_error();
  return std::make_shared<const CharacterSummary>(std::move(*entry));
}

}  // namespace mg::host
