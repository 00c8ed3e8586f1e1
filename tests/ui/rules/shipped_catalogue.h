/*
 * Loads the shipped game data from a directory into one GameData. Each file is read whole in
 * binary mode, parsed by read_catalogue into its record type, and moved into its member. The
 * result carries the first failure in file order, with a message that names the file.
 */
#pragma once
// The five shipped game-data files read into one catalogue, for tests and benchmarks.

#include <fstream>
#include <iterator>
#include <string>

#include "common/result.h"
#include "src/catalogue/catalogue_reader.h"

namespace mg::ui::testing_fixture {

inline Result<std::string> data_file_text(const std::string& dir, const char* name) {
  std::ifstream in(dir + "/" + name, std::ios::binary);
  // A file that cannot be opened becomes an error naming its full path.
  if (!in) return Error{"cannot open " + dir + "/" + name};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class Record>
Status read_data_file(const std::string& dir, const char* name, Record& out) {
  auto text = data_file_text(dir, name);
  // Moves the read error out unchanged.
  if (!text) return std::move(text).take_error();
  auto record = read_catalogue<Record>(*text);
  // Prefixes a parse error with the file name so the failing file is clear.
  if (!record) return Error{std::string(name) + ": " + record.error()};
  out = std::move(*record);
  return {};
}

inline Result<GameData> shipped_catalogue(const std::string& dir) {
  GameData data;
  // All five reads run while the list is built, in order, before any status is checked. A failure
  // is reported only after every file has been tried.
  for (Status status : {read_data_file(dir, "priorities.json", data.priorities),
                        read_data_file(dir, "metatypes.json", data.metatypes),
                        read_data_file(dir, "skills.json", data.skills),
                        read_data_file(dir, "qualities.json", data.qualities),
                        read_data_file(dir, "gear.json", data.gear)}) {
    if (!status) return std::move(status).take_error();
  }
  return data;
}

}  // namespace mg::ui::testing_fixture
