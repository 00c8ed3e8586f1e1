/*
 * Parses a strict MAJOR.MINOR.PATCH version, consuming the text from the front one token at a time
 * and failing unless nothing remains.
 */
#include "host/start/semantic_version.h"

#include <charconv>
#include <string>

namespace mg::host {
namespace {

// One number of the version and the rest of the text after it.
bool take_number(std::string_view& text, unsigned& number) {
  // A digit after a leading 0 is refused, so "01" fails while "0" passes.
  if (text.empty() || (text.size() > 1 && text[0] == '0' && text[1] >= '0' && text[1] <= '9')) {
    return false;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also fails on a value too big for unsigned or on a sign, so "+1" and "-1" are
  // refused.
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

bool take_dot(std::string_view& text) {
  if (!text.starts_with('.')) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

Result<SemanticVersion> parse_semantic_version(std::string_view text) {
  SemanticVersion version;
  std::string_view rest = text;
  if (take_number(rest, version.major) && take_dot(rest) && take_number(rest, version.minor) &&
      take_dot(rest) && take_number(rest, version.patch) && rest.empty()) {
    return version;
  }
  return Error{"invalid version \"" + std::string(text) + "\""};
}

}  // namespace mg::host
