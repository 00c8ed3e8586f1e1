#pragma once
// A library of many characters in a data folder, as the program finds it at start: the index
// lists `count` characters and the first of them has the full character file that "Open" reads.

#include <cstddef>
#include <filesystem>

#include "common/result.h"

namespace mg::bench {

Status write_library_fixture(const std::filesystem::path& data_home, std::size_t count,
                             const std::filesystem::path& character_file);

}  // namespace mg::bench
