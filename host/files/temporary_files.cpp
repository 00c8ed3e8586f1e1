/*
 * Builds and recognises marked names beside a target: its file name, cut at a UTF-8 boundary to
 * fit the folder's name limit, then a dot, six random letters or digits, a dot and the mark. The
 * template is sized from pathconf, and random_marked_name fills its placeholders. marked_name_stem
 * parses a name back to its stem, and remove_temporary_files unlinks matching regular files whose
 * stem a predicate accepts.
 */
#include "host/files/temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>

namespace mg::host {

namespace {

constexpr std::string_view kRandomPart = ".XXXXXX";

// What a marked name adds to its stem: the random part, a dot and the mark.
std::size_t added_bytes(std::string_view mark) { return kRandomPart.size() + 1 + mark.size(); }

// The longest file name the folder takes; the common limit when the folder cannot say.
std::size_t name_limit(const std::filesystem::path& folder) {
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// The longest stem a marked name in the folder has room for.
std::size_t stem_room(const std::filesystem::path& folder, std::string_view mark) {
  const std::size_t limit = name_limit(folder);
  // With a limit of 255 and the mark "tmp", added_bytes is 7 + 1 + 3 = 11, leaving 244 bytes for
  // the stem. A limit no larger than 11 still leaves the stem one byte.
  return limit > added_bytes(mark) ? limit - added_bytes(mark) : 1;
}

// The name cut to at most `bytes` bytes, never inside a UTF-8 sequence (so up to three bytes
// fewer).
std::string_view cut_name(std::string_view name, std::size_t bytes) {
  if (name.size() <= bytes) return name;
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

bool is_letter_or_digit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string marked_name_template(const std::filesystem::path& target, std::string_view mark) {
  const std::filesystem::path folder = target.parent_path();
  std::string marked(cut_name(target.filename().native(), stem_room(folder, mark)));
  marked += kRandomPart;
  marked += '.';
  marked += mark;
  return (folder / marked).native();
}

std::string random_marked_name(const std::filesystem::path& target, std::string_view mark) {
  constexpr std::string_view kCharacters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kCharacters.size() - 1);
  std::string name = marked_name_template(target, mark);
  // end is the index of the dot before the mark, and the six placeholders sit just before it. For
  // "a.XXXXXX.tmp" (12 bytes), end is 8 and i runs from 2 to 7.
  const std::size_t end = name.size() - 1 - mark.size();
  for (std::size_t i = end - (kRandomPart.size() - 1); i < end; ++i) {
    name[i] = kCharacters[pick(random)];
  }
  return name;
}

std::string_view marked_name_stem(std::string_view name, std::string_view mark) {
  const std::size_t added = added_bytes(mark);
  if (name.size() <= added || !name.ends_with(mark) || name[name.size() - mark.size() - 1] != '.') {
    return {};
  }
  const std::string_view random = name.substr(name.size() - added, kRandomPart.size());
  if (random.front() != '.' || !std::all_of(random.begin() + 1, random.end(), is_letter_or_digit)) {
    return {};
  }
  return name.substr(0, name.size() - added);
}

void remove_temporary_files(const std::filesystem::path& folder,
                            const std::function<bool(std::string_view stem, bool cut)>& accepts) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  constexpr std::size_t kLongestUtf8Tail = 3;
  const std::size_t room = stem_room(folder, kTemporaryMark);
  const int folder_fd = ::dirfd(listing);
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view stem = temporary_name_stem(entry->d_name);
    // cut_name may have stopped up to three bytes short of the room, so a stem within three bytes
    // of it is reported as possibly cut.
    if (stem.empty() || !accepts(stem, stem.size() + kLongestUtf8Tail >= room)) continue;
    struct stat info;
    if (::fstatat(folder_fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode)) ::unlinkat(folder_fd, entry->d_name, 0);
  }
  ::closedir(listing);
}

}  // namespace mg::host
