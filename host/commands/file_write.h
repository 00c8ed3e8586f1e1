#pragma once
// Whole-file writes that report failures with the system's own error description.

#include <filesystem>
#include <string_view>

#include "common/result.h"

namespace mg::host {

// Creates the file or truncates it, then writes every byte, at the path itself (a link is
// followed), as the user asked for it.
Status write_file_in_place(const std::filesystem::path& path, std::string_view bytes);

// Writes the bytes to a new private file (mode 0600, created by mkstemp beside the target) and
// renames it over the target. In a shared folder such as /tmp nobody else's file or planted link
// at the target's name is ever opened or written; the target is replaced as one step or not at
// all, and a failed attempt leaves no temporary file behind.
Status replace_file_privately(const std::filesystem::path& target, std::string_view bytes);

}  // namespace mg::host
