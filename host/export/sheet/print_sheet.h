#pragma once
// The self-printing two-page HTML character sheet.

#include <nlohmann/json.hpp>
#include <string>

namespace mg::host::sheet {

// The whole document: head with style sheet and print script, the first page, the second page.
// Never fails.
std::string build_print_sheet(const nlohmann::json& character, const nlohmann::json& catalogue);

}  // namespace mg::host::sheet
