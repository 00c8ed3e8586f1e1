#pragma once
// The library's files in the per-user data folder: the index `library.json` and one
// `characters/<id>.mgchar` per character. Every routine answers its result or the failing
// operation's own description.
//
// The index is kept in memory as last read or written and used while the file's stamp (which
// file, size, change times) is the one it had then; a file changed from outside is read anew.
// Every file is replaced through a synced temporary file and the folder synced after the
// rename, so a crash never leaves a truncated index or character file and an answered change
// survives a power loss; a file that is a symbolic link is written through to its target. A
// change either takes effect whole (character file and index) or leaves the folder as it was. The
// first routine on a data folder removes the temporary files a crash left there. The routines never
// overlap: each holds one process-wide lock from its first file access to its last.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "host/library/character_summary.h"
#include "host/services.h"

namespace mg::host {

// The path service's application-data folder with `marrowgate` appended; touches nothing.
Result<std::filesystem::path> library_dir(PathService& paths);
Result<std::filesystem::path> library_dir(AppHandle& app);

// `<dir>/characters/<id>.mgchar`, or a refusal of an id that is not a plain file name. Touches
// nothing.
Result<std::filesystem::path> character_file_path(const std::filesystem::path& dir,
                                                  std::string_view id);

// The index in file order; no index (or no data folder) is the empty list.
Result<LibraryList> read_library(const std::filesystem::path& dir);

// read_library as the listing's compact text.
Result<std::string> read_listing(const std::filesystem::path& dir);

// Creates the data folder when missing and replaces the index with the list.
Status write_library(const std::filesystem::path& dir, const LibraryList& list);

Result<nlohmann::json> read_character_file(const std::filesystem::path& dir, std::string_view id);

// Writes the document to the file named after the entry's id, then replaces the first index
// entry with that id in place, or appends the entry. The index is read first: when it cannot
// be read, nothing is written.
Status store_character(const std::filesystem::path& dir, const nlohmann::json& character,
                       CharacterSummary entry);

// Deletes the id's file when there is one and drops every index entry with that id, writing the
// index back. Reads the index first; an index that cannot be read, a file that cannot be
// deleted (or whose metadata cannot be read), and an id with neither a file nor an entry fail
// and change nothing.
Status remove_character(const std::filesystem::path& dir, std::string_view id);

}  // namespace mg::host
