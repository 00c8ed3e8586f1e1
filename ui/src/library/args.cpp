/*
 * Turns each host call's argument record into the JSON object the host reads, one key per member.
 */
#include "src/library/args.h"

namespace mg::ui {

nlohmann::json to_args(const SaveArgs& args) {
  return {{"character", args.character}, {"summary", args.summary}};
}

nlohmann::json to_args(const LoadArgs& args) { return {{"id", args.id}}; }

nlohmann::json to_args(const DeleteArgs& args) { return {{"id", args.id}}; }

}  // namespace mg::ui
