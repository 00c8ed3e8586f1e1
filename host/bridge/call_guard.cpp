/*
 * Checks a page call: the view's address must parse with the application's scheme and host, and
 * the given key must equal the run's invocation key.
 */
#include "host/bridge/call_guard.h"

#include <glib.h>

namespace mg::host {

namespace {

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (g_ascii_tolower(a[i]) != g_ascii_tolower(b[i])) return false;
  }
  return true;
}

}  // namespace

bool is_app_page(const std::string& address, const shell::AppOrigin& origin) {
  GUri* parsed = g_uri_parse(address.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (parsed == nullptr) return false;
  const char* scheme = g_uri_get_scheme(parsed);
  const char* host = g_uri_get_host(parsed);
  // An explicit port or user info rejects the address even when scheme and host match. Scheme and
  // host are compared ignoring ASCII case.
  const bool same = scheme != nullptr && host != nullptr && g_uri_get_port(parsed) == -1 &&
                    g_uri_get_userinfo(parsed) == nullptr &&
                    equal_ignoring_ascii_case(scheme, origin.scheme) &&
                    equal_ignoring_ascii_case(host, origin.host);
  g_uri_unref(parsed);
  return same;
}

bool invocation_keys_match(std::string_view given, std::string_view expected) {
  // Every byte of the expected key is looked at whatever the given one holds.
  volatile unsigned char difference = given.size() == expected.size() ? 0 : 1;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const unsigned char other = i < given.size() ? static_cast<unsigned char>(given[i]) : 0;
    difference = difference | (static_cast<unsigned char>(expected[i]) ^ other);
  }
  return difference == 0;
}

}  // namespace mg::host
