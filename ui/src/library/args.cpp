#include "src/library/args.h"

namespace mg::ui {

nlohmann::json to_args(const SaveArgs& args) {
  return {{"character", args.character}, {"summary", args.summary}};
}

nlohmann::json to_args(const LoadArgs& args) { return {{"id", args.id}}; }

nlohmann::json to_args(const DeleteArgs& args) { return {{"id", args.id}}; }

nlohmann::json to_args(const PrintSheetArgs& args) {
  return {{"character", args.character}, {"gameData", args.game_data}};
}

nlohmann::json to_args(const ExportFoundryArgs& args) {
  return {{"character", args.character},
          {"gameData", args.game_data},
          {"defaultName", args.default_name}};
}

}  // namespace mg::ui
