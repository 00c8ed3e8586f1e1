/*
 * Reads fixture files from the folder named by MG_EXPORT_FIXTURES, parses them as JSON when asked,
 * and counts occurrences of a fragment.
 */
#pragma once
// Shared helpers of the export tests: the fixture files and fragment counting.

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

namespace mg::host::testing {

// The file is opened in binary mode so the bytes come back exactly as stored, which the
// pretty-print comparison needs.
inline std::string read_fixture(const std::string& name) {
  std::ifstream file(std::string(MG_EXPORT_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline nlohmann::json fixture_json(const std::string& name) {
  return nlohmann::json::parse(read_fixture(name));
}

// Each search resumes just past the previous match, so matches never overlap: "aaaa" contains "aa"
// twice, not three times.
inline std::size_t count_of(std::string_view text, std::string_view fragment) {
  std::size_t count = 0;
  for (auto at = text.find(fragment); at != std::string_view::npos;
       at = text.find(fragment, at + fragment.size())) {
    ++count;
  }
  return count;
}

}  // namespace mg::host::testing
