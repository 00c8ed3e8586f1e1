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
// change either takes effect whole (character files and index) or leaves the folder as it was
// (host/library/library_change.h): it fails only when nothing changed, and once the index is in
// place it answers success. The first routine on a data folder settles what a crash left of a
// change and then removes the temporary files left there. The routines never overlap: each holds
// one process-wide lock from its first file access to its last.
//
// An id matches an entry that holds it in another text form of the same UUID
// (host/library/character_id.h); that entry's file is named after the form it holds.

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

// The document of the id's file; when there is none, that of the file named after the form the
// index holds the id in.
Result<nlohmann::json> read_character_file(const std::filesystem::path& dir, std::string_view id);

// Writes the document to the file named after the entry's id and replaces the first index entry
// with that id in place, or appends the entry; the file named after another form of the id that
// the replaced entry held goes. The index is read first: when it cannot be read, nothing is
// written.
Status store_character(const std::filesystem::path& dir, const nlohmann::json& character,
                       CharacterSummary entry);

// Drops every index entry with the id and deletes the id's file and those named after the forms
// the entries held, writing the index back in every case (an id the library does not hold too).
// Reads the index first; an index that cannot be read, and a file at the id's name that cannot
// be deleted (a folder) or whose metadata cannot be read, fail and change nothing.
Status remove_character(const std::filesystem::path& dir, std::string_view id);

}  // namespace mg::host
