#pragma once
// The addresses the opener hands to the desktop's default handler: http, https, mailto and tel.
// The opener checks them itself, and the page's grants refuse every other address before a call
// gets that far; both read the rule here.

#include <algorithm>
#include <string>
#include <string_view>

#include "common/json/record_errors.h"
#include "common/result.h"
#include "host/json/reader.h"

namespace mg::host {

inline bool has_openable_scheme(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  // ASCII only: the locale that GTK sets must not change what a scheme is.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "tel";
}

// Success for such an address; otherwise the refusal text, the address echoed.
inline Status check_openable_url(std::string_view url) {
  if (has_openable_scheme(url)) return {};
  return Error{"not allowed to open the URL \"" + json::echoed(url) + "\""};
}

}  // namespace mg::host
