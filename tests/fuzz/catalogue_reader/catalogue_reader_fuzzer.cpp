// Any text either fails to read with an error that carries its position, or reads into a record
// that, written as the host receives it and read again, is the same record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "src/catalogue/catalogue_reader.h"
#include "src/catalogue/game_data_writer.h"

namespace {

using mg::ui::GameData;

template <class Record>
void check(std::string_view text, Record GameData::*member, const char* key) {
  mg::Result<Record> read = mg::ui::read_catalogue<Record>(text);
  if (!read) {
    if (read.error().find(" at line ") == std::string::npos) std::abort();
    return;
  }
  GameData data;
  data.*member = *read;
  const std::string written = mg::ui::write_game_data(data)[key].dump();
  mg::Result<Record> again = mg::ui::read_catalogue<Record>(written);
  if (!again || !(*again == *read)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(text, &GameData::priorities, "priorities");
  check(text, &GameData::metatypes, "metatypes");
  check(text, &GameData::skills, "skills");
  check(text, &GameData::qualities, "qualities");
  check(text, &GameData::gear, "gear");
  return 0;
}
