#pragma once
// What a page of the application's own origin may ask of the shell's services. A service call
// is named "<service>:<command>"; one that is not in the table, or whose argument falls outside
// the command's scope, is refused with the text answered here. The application commands
// are not service calls and never pass through this table.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "common/result.h"

namespace mg::host {

enum class GrantScope {
  None,       // every call of the command is allowed
  FilePath,   // the "path" argument must lie inside the file-system scope, which holds no path
  OpenerUrl,  // the "url" argument must have one of the schemes the opener may hand on
};

struct Grant {
  std::string_view command;
  GrantScope scope;
};

// The string member `key` of a service call's arguments; empty when they hold none.
std::string string_argument(const nlohmann::json& arguments, const char* key);

// Success when the service call may run; otherwise the refusal text.
Status authorize_service_call(std::string_view command, const nlohmann::json& arguments);

}  // namespace mg::host
