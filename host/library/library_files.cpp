#include "host/library/library_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <optional>

#include "host/files/file_read.h"
#include "host/files/file_stamp.h"
#include "host/files/file_write.h"
#include "host/files/os_error.h"
#include "host/files/temporary_files.h"
#include "host/json/reader.h"
#include "host/json/writer.h"
#include "host/library/character_summary.h"
#include "host/library/library_change.h"
#include "host/library/library_index.h"

namespace mg::host {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProductFolder = "marrowgate";
constexpr std::string_view kIndexFile = "library.json";
constexpr std::string_view kCharactersFolder = "characters";
constexpr std::string_view kCharacterExtension = ".mgchar";
constexpr std::string_view kBadIdText = "the character id is not a plain file name";

// What the process knows of the data folder in use. The index is kept as last read or written,
// with the stamp of the file it matches; the stamp is set only while the two agree, so a failed
// change, or a file changed from outside, is read again.
// `settled` is the failure that left a change's journal behind, until it is taken up.
struct LibraryState {
  fs::path dir;
  std::optional<FileStamp> index_stamp;
  LibraryIndex index;
  Status settled = Error{"not settled yet"};
};

// Guards the state and every library routine from its first file access to its last, so two
// routines never interleave (a save and a delete of one id agree on file and entry). One lock
// and one state: the process uses one data folder at a time.
std::mutex& library_mutex() {
  static std::mutex mutex;
  return mutex;
}

// A name that stays one entry of the `characters` folder: nothing that climbs or cuts the path
// (a separator, "." or "..", or a control character, NUL included, which would end a C path).
bool is_plain_file_name(std::string_view id) {
  if (id.empty() || id == "." || id == "..") return false;
  return std::none_of(id.begin(), id.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\' || c == ':';
  });
}

// Whether a file is at the path, links followed; a path that leads nowhere (ENOENT, ENOTDIR)
// has none, and any other failure to read its metadata is the system's description, as is a
// folder there (which a delete must not take for a character).
Result<bool> file_presence(const fs::path& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return os_error(EISDIR);
    return true;
  }
  if (errno == ENOENT || errno == ENOTDIR) return false;
  return os_error(errno);
}

// Temporary files that a crashed save left behind: the index's in the data folder, and a
// character file's (its name, or a cut of a long one) in the `characters` folder. Safe only
// once every change's journal is settled (a journal tells by its index's temporary file whether
// the change was committed) and while no replacement of this process is under way, which the
// lock ensures.
void remove_stale_temporaries(const fs::path& dir) {
  remove_temporary_files(dir, [](std::string_view stem, bool) { return stem == kIndexFile; });
  remove_temporary_files(dir / kCharactersFolder, [](std::string_view stem, bool cut) {
    return cut || stem.ends_with(kCharacterExtension);
  });
}

// The state of the folder; the first touch of a folder (after start, or after the data folder
// moved) settles what a crash or failure left of a change, then sweeps it, and a failure to
// settle is taken up again by the next routine. The caller holds library_mutex().
LibraryState& library_state(const fs::path& dir) {
  static LibraryState state;
  if (state.dir != dir) state = LibraryState{dir, std::nullopt, {}};
  if (!state.settled) {
    state.settled = settle_changes(dir / kIndexFile);
    if (state.settled) remove_stale_temporaries(dir);
  }
  return state;
}

// The index as the file holds it now: the kept one when the file is unchanged since it was last
// read or written, else read anew. No index is the empty list.
Result<LibraryIndex*> current_index(LibraryState& state) {
  const fs::path path = state.dir / kIndexFile;
  const std::optional<FileStamp> stamp = file_stamp(path);
  if (stamp && stamp == state.index_stamp) return &state.index;
  state.index_stamp.reset();
  state.index = LibraryIndex{};
  if (!stamp) return &state.index;
  // Stamped before the reading: a change during it makes the next stamp differ.
  MG_TRY_ASSIGN(text, read_utf8_file(path));
  MG_TRY_ASSIGN(list, read_summary_list(*text));
  state.index = LibraryIndex(std::move(*list));
  state.index_stamp = stamp;
  return &state.index;
}

// The index's replacement, reserved for the index already changed in memory. Until it is in
// place the kept index counts as unknown, so a failure leaves the next routine reading the file.
Result<PendingReplacement> reserve_index(LibraryState& state) {
  state.index_stamp.reset();
  MG_TRY(create_folder_tree(state.dir));
  return PendingReplacement::reserve(state.dir / kIndexFile);
}

// Stamped as the file written, not as found: a change from outside made since the rename (during
// the folder's sync, say) is then read by the next routine instead of being overwritten.
void stamp_index(LibraryState& state, const PendingReplacement& index) {
  if (const std::optional<FileStamp>& written = index.written()) {
    state.index_stamp = stamp_if_unchanged(state.dir / kIndexFile, *written);
  }
}

// Makes the change with the prepared index as its commit (host/library/library_change.h).
Status apply_change(LibraryState& state, LibraryChange& change, PendingReplacement& index) {
  const std::string text = state.index.text(json::Layout::pretty);
  if (Status applied = change.apply(index, text, state.settled); !applied) return applied;
  stamp_index(state, index);
  return {};
}

// A change starts only on a settled folder: a change left half undone must be taken up first.
Result<LibraryIndex*> index_for_change(LibraryState& state) {
  if (!state.settled) return Error{state.settled.error()};
  return current_index(state);
}

// Adds to the change the removal of the character file of an id in another text form, when there
// is one and it is not the file of the id itself (as on a file system that ignores case).
void remove_other_file(LibraryChange& change, const fs::path& dir, std::string_view other,
                       const fs::path& own) {
  auto path = character_file_path(dir, other);
  if (!path) return;
  auto found = file_presence(*path);
  std::error_code unknown;
  if (found && *found && !fs::equivalent(*path, own, unknown)) change.remove(std::move(*path));
}

}  // namespace

Result<fs::path> library_dir(PathService& paths) {
  MG_TRY_ASSIGN(app_data, paths.app_data_dir());
  return *app_data / kProductFolder;
}

Result<fs::path> library_dir(AppHandle& app) { return library_dir(app.paths); }

Result<fs::path> character_file_path(const fs::path& dir, std::string_view id) {
  if (!is_plain_file_name(id)) return Error{std::string(kBadIdText)};
  std::string file_name(id);
  file_name += kCharacterExtension;
  return dir / kCharactersFolder / file_name;
}

Result<LibraryList> read_library(const fs::path& dir) {
  std::lock_guard lock(library_mutex());
  MG_TRY_ASSIGN(index, current_index(library_state(dir)));
  return (*index)->entries();
}

Result<std::string> read_listing(const fs::path& dir) {
  std::lock_guard lock(library_mutex());
  MG_TRY_ASSIGN(index, current_index(library_state(dir)));
  return (*index)->text(json::Layout::compact);
}

Result<nlohmann::json> read_character_file(const fs::path& dir, std::string_view id) {
  MG_TRY_ASSIGN(path, character_file_path(dir, id));
  std::lock_guard lock(library_mutex());
  LibraryState& state = library_state(dir);  // a load may be the first touch, which settles
  auto text = read_utf8_file(*path);
  if (!text && text.error() == os_error(ENOENT).message) {
    // The index may hold the id in another text form, and the file is named after that one.
    auto index = current_index(state);
    const std::string stored = index ? (*index)->stored_id(id) : std::string();
    if (!stored.empty() && stored != id) {
      if (auto other = character_file_path(dir, stored)) text = read_utf8_file(*other);
    }
  }
  if (!text) return std::move(text).take_error();
  return json::read(*text);
}

Status store_character(const fs::path& dir, const nlohmann::json& character,
                       CharacterSummary entry) {
  MG_TRY_ASSIGN(path, character_file_path(dir, entry.id));
  std::lock_guard lock(library_mutex());
  LibraryState& state = library_state(dir);
  // The index is read before anything is written: an index that cannot be read refuses the
  // save and leaves the folder as it was.
  MG_TRY_ASSIGN(current, index_for_change(state));
  if (Status made = create_folder_tree(dir / kCharactersFolder); !made) return made;

  MG_TRY_ASSIGN(character_file, PendingReplacement::reserve(*path));
  const std::string id = entry.id;
  const std::string replaced = (*current)->put(std::move(entry));
  MG_TRY_ASSIGN(index, reserve_index(state));
  LibraryChange change(dir / kIndexFile);
  change.replace(std::move(*character_file), json::write_pretty(character));
  // An entry that held the id in another form named another file, which no entry lists now.
  if (!replaced.empty() && replaced != id && !(*current)->lists(replaced)) {
    remove_other_file(change, dir, replaced, *path);
  }
  return apply_change(state, change, *index);
}

Status remove_character(const fs::path& dir, std::string_view id) {
  MG_TRY_ASSIGN(path, character_file_path(dir, id));
  std::lock_guard lock(library_mutex());
  LibraryState& state = library_state(dir);
  MG_TRY_ASSIGN(current, index_for_change(state));
  MG_TRY_ASSIGN(file, file_presence(*path));

  // The entries go in the index's rename, the commit; the files are set aside before it and
  // removed once it is done.
  LibraryChange change(dir / kIndexFile);
  if (*file) change.remove(*path);
  std::vector<std::string> stored = (*current)->remove(id);
  std::sort(stored.begin(), stored.end());
  stored.erase(std::unique(stored.begin(), stored.end()), stored.end());
  for (const std::string& other : stored) {
    if (other != id) remove_other_file(change, dir, other, *path);
  }
  MG_TRY_ASSIGN(index, reserve_index(state));
  return apply_change(state, change, *index);
}

}  // namespace mg::host
