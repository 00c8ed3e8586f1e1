/*
 * Writes a library fixture into a data folder. It first writes the index of `count` generated
 * summaries durably, then stores the given character file under the first summary. A failure in
 * the index write, or an unreadable character file, returns that error before anything else is
 * stored.
 */
#include "library_fixture.h"

#include <fstream>
#include <iterator>
#include <string>

#include "host/files/file_write.h"
#include "host/json/reader.h"
#include "host/library/library_files.h"
#include "host/library/library_index.h"

namespace mg::bench {
namespace {

std::string id_of(std::size_t index) {
  // Adding 100000000000 gives every index below 900000000000 exactly twelve digits. For example,
  // index 7 yields "100000000007", so every id has the same length.
  const std::string digits = std::to_string(100000000000 + index);
  return "00000000-0000-4000-8000-" + digits;
}

}  // namespace

Status write_library_fixture(const std::filesystem::path& data_home, std::size_t count,
                             const std::filesystem::path& character_file) {
  const std::filesystem::path dir = data_home / "org.marrowgateproject.marrowgate" / "marrowgate";
  std::filesystem::create_directories(dir / "characters");
  host::LibraryList list;
  for (std::size_t i = 0; i < count; ++i) {
    list.push_back({id_of(i), "Runner " + std::to_string(i), "Elf", "Street Samurai",
                    "2026-12-01T10:00:00.000Z", ""});
  }
  const std::string index = host::LibraryIndex(list).text(host::json::Layout::pretty);
  if (Status written = host::replace_file_durably(dir / "library.json", index); !written) {
    return written;
  }
  std::ifstream in(character_file);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto character = host::json::read(text);
  if (!character) return Error{"cannot read " + character_file.string()};
  (*character)["id"] = id_of(0);
  // The character was given the first entry's id above, so the stored file and the index's first
  // summary agree.
  return host::store_character(dir, *character, list.front());
}

}  // namespace mg::bench
