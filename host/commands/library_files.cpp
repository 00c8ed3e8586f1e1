#include "host/commands/library_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <future>
#include <mutex>
#include <system_error>

#include "host/commands/file_read.h"
#include "host/commands/file_write.h"
#include "host/commands/os_error.h"
#include "host/commands/summary_reader.h"
#include "host/commands/summary_writer.h"
#include "host/json/reader.h"
#include "host/json/writer.h"

namespace mg::host {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProductFolder = "marrowgate";
constexpr std::string_view kIndexFile = "library.json";
constexpr std::string_view kCharactersFolder = "characters";
constexpr std::string_view kCharacterExtension = ".mgchar";
constexpr std::string_view kBadIdText = "the character id is not a plain file name";

// Guards every read-change-write of an index and every reading of one. One lock for every data
// folder: the process only ever has one, and a lock per folder would buy nothing.
std::mutex& index_mutex() {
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

// True when the path's metadata can be read, following links.
bool has_metadata(const fs::path& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

// The index routines below expect the caller to hold index_mutex().
Result<LibraryList> read_index(const fs::path& dir) {
  const fs::path index = dir / kIndexFile;
  if (!has_metadata(index)) return LibraryList{};
  auto text = read_utf8_file(index);
  if (!text) return std::move(text).take_error();
  return read_summary_list(*text);
}

Result<PendingReplacement> prepare_index(const fs::path& dir, const LibraryList& list) {
  if (Status made = create_folder_tree(dir); !made) return std::move(made).take_error();
  return PendingReplacement::prepare(dir / kIndexFile,
                                     write_summary_list(list, json::Layout::pretty));
}

Status write_index(const fs::path& dir, const LibraryList& list) {
  auto index = prepare_index(dir, list);
  if (!index) return std::move(index).take_error();
  return index->commit();
}

// Runs the task on a thread of its own, or on this one (when the future is read) if no thread
// can be had.
template <class Task>
auto run_beside(Task task) {
  try {
    return std::async(std::launch::async, task);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, task);
  }
}

}  // namespace

Result<fs::path> library_dir(AppHandle& app) {
  auto app_data = app.paths.app_data_dir();
  if (!app_data) return std::move(app_data).take_error();
  return *app_data / kProductFolder;
}

Result<fs::path> character_file_path(const fs::path& dir, std::string_view id) {
  if (!is_plain_file_name(id)) return Error{std::string(kBadIdText)};
  std::string file_name(id);
  file_name += kCharacterExtension;
  return dir / kCharactersFolder / file_name;
}

Result<LibraryList> read_library(const fs::path& dir) {
  std::lock_guard lock(index_mutex());
  return read_index(dir);
}

Status write_library(const fs::path& dir, const LibraryList& list) {
  std::lock_guard lock(index_mutex());
  return write_index(dir, list);
}

Result<nlohmann::json> read_character_file(const fs::path& dir, std::string_view id) {
  auto path = character_file_path(dir, id);
  if (!path) return std::move(path).take_error();
  auto text = read_utf8_file(*path);
  if (!text) return std::move(text).take_error();
  return json::read(*text);
}

Status store_character(const fs::path& dir, const nlohmann::json& character,
                       CharacterSummary entry) {
  auto path = character_file_path(dir, entry.id);
  if (!path) return std::move(path).take_error();
  if (Status made = create_folder_tree(dir / kCharactersFolder); !made) return made;

  // The character file is written and synced on a helper thread while this one rewrites the
  // index, so the two syncs overlap instead of adding up. The files then go in place in order:
  // the character file first, and the index only once the character file is there.
  auto character_file =
      run_beside([&] { return PendingReplacement::prepare(*path, json::write_pretty(character)); });

  std::lock_guard lock(index_mutex());
  auto index = [&]() -> Result<PendingReplacement> {
    auto list = read_index(dir);
    if (!list) return std::move(list).take_error();
    const auto same_id = std::find_if(list->begin(), list->end(),
                                      [&](const CharacterSummary& e) { return e.id == entry.id; });
    if (same_id != list->end()) {
      *same_id = std::move(entry);
    } else {
      list->push_back(std::move(entry));
    }
    return prepare_index(dir, *list);
  }();

  auto written = character_file.get();
  if (!written) return std::move(written).take_error();
  if (Status placed = written->commit(); !placed) return placed;
  if (!index) return std::move(index).take_error();
  return index->commit();
}

Status remove_character(const fs::path& dir, std::string_view id) {
  auto path = character_file_path(dir, id);
  if (!path) return std::move(path).take_error();
  // unlink, not std::filesystem::remove: a folder of that name must fail, not vanish.
  if (has_metadata(*path) && ::unlink(path->c_str()) != 0) return os_error(errno);

  std::lock_guard lock(index_mutex());
  auto list = read_index(dir);
  if (!list) return std::move(list).take_error();
  std::erase_if(*list, [&](const CharacterSummary& e) { return e.id == id; });
  return write_index(dir, *list);
}

}  // namespace mg::host
