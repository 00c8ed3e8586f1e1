#pragma once
// The argument records of the host calls. Their members are the JSON forms of the records they
// carry (written by those records' own writers, which leave out only absent optional values:
// empty texts and lists are sent as "" and [], and single-precision numbers arrive widened).
// `SaveArgs`, `LoadArgs` and `DeleteArgs` own their values; the two export records refer to the
// caller's record and catalogue.

#include <nlohmann/json.hpp>
#include <string>

namespace mg::ui {

struct SaveArgs {
  nlohmann::json character;  // CharacterState
  nlohmann::json summary;    // CharacterSummary
};

struct LoadArgs {
  std::string id;
};

struct DeleteArgs {
  std::string id;
};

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
nlohmann::json to_args(const SaveArgs& args);
nlohmann::json to_args(const LoadArgs& args);
nlohmann::json to_args(const DeleteArgs& args);
nlohmann::json to_args(const PrintSheetArgs& args);
nlohmann::json to_args(const ExportFoundryArgs& args);

}  // namespace mg::ui
