#pragma once
// The scripts injected at document start into every page of the application's own origin, in
// this order: the host API object, then the opener's and the native dialogs' page scripts, then
// the key counter. They post to the message handlers named in host/shell/shell.h.

#include <string>
#include <string_view>
#include <vector>

namespace mg::host {

std::vector<std::string> page_scripts(std::string_view invocation_key);

}  // namespace mg::host
