// Any text the reader accepts must be written and read back to the same value, in both layouts,
// with every number keeping its kind (which the compact text shows). nlohmann's own parser
// serves as a second opinion on the grammar: it must accept the same texts and find the same
// values, apart from the limits it does not have (byte-order mark, nesting, number range)
// and one quirk of its own.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "host/json/reader.h"
#include "host/json/writer.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// nlohmann also takes a NUL byte for the end of the text, and so accepts what stands before it.
bool only_our_limits_refuse(std::string_view text, std::string_view error) {
  namespace message = mg::host::json::message;
  return text.starts_with("\xEF\xBB\xBF") || text.find('\0') != std::string_view::npos ||
         error.starts_with(message::too_deep) || error.starts_with(message::number_out_of_range);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mg::host::json;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json second_opinion = nlohmann::json::parse(text.begin(), text.end(), nullptr,
                                                              /*allow_exceptions=*/false);
  const mg::Result<nlohmann::json> value = read(text);
  if (!value) {
    require(second_opinion.is_discarded() || only_our_limits_refuse(text, value.error()));
    return 0;
  }
  require(!second_opinion.is_discarded() && second_opinion == *value);
  const std::string compact = write_compact(*value);
  for (const std::string& written : {compact, write_pretty(*value)}) {
    const mg::Result<nlohmann::json> back = read(written);
    require(back.ok());
    require(write_compact(*back) == compact);
  }
  return 0;
}
