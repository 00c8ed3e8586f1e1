/*
 * Turns one catalogue priority row into the text a grid cell shows, picking the row's field by
 * column. Points read "N pts", metatypes a comma list of display names with an adjustment, magic
 * options short labels with ratings, and resources go through yen.
 */
#include "src/screens/wizard/step2/priority_grants.h"

#include <string_view>

#include "src/screens/wizard/elements/metatype_options.h"
#include "src/screens/wizard/elements/money.h"
#include "src/screens/wizard/step2/magic_type_names.h"

namespace mg::ui {
namespace {

std::string points(std::uint8_t count) { return std::to_string(count) + " pts"; }

std::string metatypes_granted(const std::vector<MetatypePriorityEntry>& entries) {
  std::string names;
  for (const MetatypePriorityEntry& entry : entries) {
    if (!names.empty()) names += ", ";
    names += metatype_display_name(entry.id);
  }
  // The adjustment shown is the first entry's; an empty list gives no names and " (0 pts)".
  const int adjustment = entries.empty() ? 0 : entries.front().adjustment_points;
  return names + " (" + std::to_string(adjustment) + " pts)";
}

std::string magic_granted(const std::vector<MagicResonanceOption>& options) {
  std::string parts;
  for (const MagicResonanceOption& option : options) {
    if (!parts.empty()) parts += " / ";
    const auto type = magic_type_for_key(option.type);
    // A known key becomes its short label and an unknown key is shown as written; a rating of 0 is
    // left off, so {full_magician, 4} and {adept, 0} give "Full 4 / Adept".
    parts += type ? std::string(magic_type_short_label(*type)) : option.type;
    if (option.rating != 0) parts += " " + std::to_string(option.rating);
  }
  return parts;
}

}  // namespace

std::string metatype_display_name(const std::string& id) {
  for (const MetatypeOption& option : kMetatypeOptions) {
    if (option.value == id) return std::string(option.text);
  }
  return id;
}

std::string grant_text(const PriorityRowData* row, PriorityColumn column) {
  // A null row, as row_of returns for a missing rank or a missing table, gives empty text in every
  // column.
  if (row == nullptr) return "";
  switch (column) {
    case PriorityColumn::Metatype:
      return metatypes_granted(row->metatypes);
    case PriorityColumn::Attributes:
      return points(row->attribute_points);
    case PriorityColumn::Skills:
      return points(row->skill_points);
    case PriorityColumn::MagicResonance:
      return magic_granted(row->magic_resonance);
    case PriorityColumn::Resources:
      return yen(row->resources);
  }
  // Reached only when `column` holds a value outside the five enumerators.
  return "";
}

}  // namespace mg::ui
