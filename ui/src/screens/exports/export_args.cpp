/*
 * Turns each export's argument record into the JSON object the host command reads, using the
 * host's camel-case keys.
 */
#include "src/screens/exports/export_args.h"

namespace mg::ui {

nlohmann::json to_args(const PrintSheetArgs& args) {
  // The referenced JSON values are placed into the object, so the caller's documents only need to
  // live until this call returns.
  return {{"character", args.character}, {"gameData", args.game_data}};
}

nlohmann::json to_args(const ExportFoundryArgs& args) {
  return {{"character", args.character},
          {"gameData", args.game_data},
          {"defaultName", args.default_name}};
}

}  // namespace mg::ui
