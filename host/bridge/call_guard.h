#pragma once
// The two checks every page call passes before it is looked at: it comes from a page of the
// application's own origin, and it carries this run's invocation key.

#include <string>
#include <string_view>

namespace mg::host {

// The origin the embedded bundle is served under, e.g. scheme "marrowgate" and host "app".
struct AppOrigin {
  std::string scheme;
  std::string host;
};

// True when `uri` (the web view's current address) is a page of `origin`.
bool is_app_page(const char* uri, const AppOrigin& origin);

// The user-script pattern that matches every page of `origin`.
std::string app_page_pattern(const AppOrigin& origin);

// Compares in time that depends on the expected key's length only.
bool invocation_keys_match(std::string_view given, std::string_view expected);

}  // namespace mg::host
