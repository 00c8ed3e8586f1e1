#pragma once
// The two checks every page call passes before it is looked at: it comes from a page of the
// application's own origin, and it carries this run's invocation key.

#include <string>
#include <string_view>

#include "host/shell/shell.h"

namespace mg::host {

// True when `address` (the web view's current address) is a page of `origin`.
bool is_app_page(const std::string& address, const shell::AppOrigin& origin);

// Compares in time that depends on the expected key's length only.
bool invocation_keys_match(std::string_view given, std::string_view expected);

}  // namespace mg::host
