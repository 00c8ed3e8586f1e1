#pragma once
// The pieces both sheet pages share: the header and the catalogue lookup of a gear line.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace mg::host::sheet {

// The catalogue item a gear id names and the category that lists it: the first item, category by
// category and item by item, whose text `id` equals the gear id.
struct CatalogueGear {
  const nlohmann::json* category;
  const nlohmann::json* item;
};
std::optional<CatalogueGear> find_catalogue_gear(const nlohmann::json& catalogue,
                                                 std::string_view gear_id);

// The text `id` of the category that lists the gear id; nothing when no item matches or the
// first matching category's id is no text. A view into the catalogue.
std::optional<std::string_view> gear_category_id(const nlohmann::json& catalogue,
                                                 std::string_view gear_id);

// An escaped text, or the placeholder dash when the value is no text.
std::string text_or_dash(const nlohmann::json* value);

// A titled section holding one table: its heading row and its rows, which stand on one line.
std::string table_section(std::string_view title, std::string_view headings, std::string_view rows);

// The title and the Character, Player and Notes fields that open both pages.
std::string sheet_header(const nlohmann::json& character);

}  // namespace mg::host::sheet
