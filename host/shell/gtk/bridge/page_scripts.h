#pragma once
// The scripts injected at document start into every page of the application's own origin, in
// this order: the host API object, then the opener's and the native dialogs' page scripts.

#include <string>
#include <string_view>
#include <vector>

namespace mg::host {

// The name of the global host API object and of the message handler it posts to.
inline constexpr std::string_view kHostApiName = "marrowgate";

std::vector<std::string> page_scripts(std::string_view invocation_key);

}  // namespace mg::host
