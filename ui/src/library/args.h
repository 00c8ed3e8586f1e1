#pragma once
// The argument records of the library's host calls. Their members are the JSON forms of the
// records they carry (written by those records' own writers, which leave out only absent optional
// values: empty texts and lists are sent as "" and [], and single-precision numbers arrive
// widened). The exports' records are beside the export calls.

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

// The argument object of each call, under the keys the host reads.
nlohmann::json to_args(const SaveArgs& args);
nlohmann::json to_args(const LoadArgs& args);
nlohmann::json to_args(const DeleteArgs& args);

}  // namespace mg::ui
