#pragma once
// The first page of the printable sheet: personal data, attributes, Edge, derived statistics,
// skills, combat information, condition monitor, qualities and contacts.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mg::host::sheet {

// The whole first page; its outer block carries the classes page and page-break.
std::string build_sheet_front_page(const nlohmann::json& character,
                                   const nlohmann::json& catalogue);

// One pip per point of the maximum, filled up to the edge.
std::string edge_pip_row(std::uint8_t edge, std::uint8_t maximum);

// One row of condition-monitor boxes with a penalty marker after every third box.
std::string condition_monitor_boxes(std::uint64_t count);

// The name of the character's first gear line, in list order, whose catalogue category is one of
// `category_ids` and whose name is text.
std::optional<std::string> first_gear_in_categories(const nlohmann::json& character,
                                                    const nlohmann::json& catalogue,
                                                    std::span<const std::string_view> category_ids);

}  // namespace mg::host::sheet
