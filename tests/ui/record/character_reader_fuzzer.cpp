// Feeds arbitrary documents to the record reader: it must answer a record or an error, and a
// record it answers must survive being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/json/value_reader.h"
#include "src/record/character_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Read as the page reads the host's answers.
  const auto document = mg::json::read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!document) return 0;
  const auto read = mg::ui::read_character(*document);
  if (!read) return 0;
  const auto again = mg::ui::read_character(mg::ui::write_character(*read));
  if (!again || !(*again == *read)) std::abort();
  return 0;
}
