#pragma once
// Reading a whole file, as bytes or as UTF-8 text, failing with the system's own error description.

#include <filesystem>
#include <string>

#include "common/result.h"

namespace mg::host {

// The file's whole content, as bytes.
Result<std::string> read_file_bytes(const std::filesystem::path& path);

// The file's whole content as text. Content that is not valid UTF-8 fails like a read error, with
// the system's description of an invalid byte sequence. The files read here hold JSON, which
// carries no byte-order mark: one at the start is refused in words that name it, where the JSON
// reader could only say that it expected a value.
Result<std::string> read_utf8_file(const std::filesystem::path& path);

}  // namespace mg::host
