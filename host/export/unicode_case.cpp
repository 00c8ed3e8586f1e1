/*
 * Maps the case of UTF-8 text through ICU. map_case maps the whole text into a new string, or
 * returns it unchanged on failure. capitalize_first decodes just the first character, maps that
 * slice to upper case and appends the rest unchanged.
 */
#include "host/export/unicode_case.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/utf8.h>

#include <climits>
#include <cstdint>

namespace mg::host {

namespace {

constexpr const char* kRootLocale = "";

enum class Mapping { Lower, Upper };

// Ill-formed UTF-8 is passed through by ICU unchanged; on any other ICU failure the text is kept
// as it was, since the exports never fail.
std::string map_case(std::string_view text, Mapping mapping) {
  // ICU takes a 32-bit length, so a longer text is returned as it is rather than cut short by the
  // cast.
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) return std::string(text);
  std::string mapped;
  icu::StringByteSink<std::string> sink(&mapped);
  UErrorCode status = U_ZERO_ERROR;
  const icu::StringPiece source(text.data(), static_cast<std::int32_t>(text.size()));
  if (mapping == Mapping::Lower) {
    icu::CaseMap::utf8ToLower(kRootLocale, 0, source, sink, nullptr, status);
  } else {
    icu::CaseMap::utf8ToUpper(kRootLocale, 0, source, sink, nullptr, status);
  }
  if (U_FAILURE(status)) return std::string(text);
  return mapped;
}

}  // namespace

std::string lower_case(std::string_view text) { return map_case(text, Mapping::Lower); }

std::string capitalize_first(std::string_view text) {
  if (text.empty()) return {};
  std::int32_t end = 0;
  UChar32 first = 0;
  // Four bytes bound one UTF-8 character. U8_NEXT then sets end to that character's length, for
  // example 2 for ß, whose slice maps to SS.
  const auto length = static_cast<std::int32_t>(text.size() < 4 ? text.size() : 4);
  U8_NEXT(text.data(), end, length, first);
  if (first < 0) return std::string(text);
  std::string result = map_case(text.substr(0, static_cast<std::size_t>(end)), Mapping::Upper);
  result.append(text.substr(static_cast<std::size_t>(end)));
  return result;
}

}  // namespace mg::host
