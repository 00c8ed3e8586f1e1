#pragma once
// The scripts injected at document start into every page of the application's own origin, in
// this order: the host API object, then the opener's and the native dialogs' page scripts, then
// the key counter.

#include <string>
#include <string_view>
#include <vector>

namespace mg::host {

// The name of the global host API object and of the message handler it posts to.
inline constexpr std::string_view kHostApiName = "marrowgate";
// The message handler the key counter posts the page's count of received keys to.
inline constexpr std::string_view kKeyCountName = "marrowgateKeys";

std::vector<std::string> page_scripts(std::string_view invocation_key);

}  // namespace mg::host
