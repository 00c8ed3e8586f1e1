#pragma once
// The argument records of the two export calls. They refer to the caller's record and catalogue
// in their JSON forms, as those records' own writers give them.

#include <nlohmann/json.hpp>
#include <string>

namespace mg::ui {

struct PrintSheetArgs {
  const nlohmann::json& character;
  const nlohmann::json& game_data;
};

struct ExportFoundryArgs {
  const nlohmann::json& character;
  const nlohmann::json& game_data;
  std::string default_name;
};

// The argument object of each call, under the keys the host reads.
nlohmann::json to_args(const PrintSheetArgs& args);
nlohmann::json to_args(const ExportFoundryArgs& args);

}  // namespace mg::ui
