#include "host/files/temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace mg::host {

namespace {

constexpr std::string_view kRandomPart = ".XXXXXX";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kAddedBytes = kRandomPart.size() + kSuffix.size();

// The longest file name the folder takes; the common limit when the folder cannot say.
std::size_t name_limit(const std::filesystem::path& folder) {
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// The longest stem a temporary name in the folder has room for.
std::size_t stem_room(const std::filesystem::path& folder) {
  const std::size_t limit = name_limit(folder);
  return limit > kAddedBytes ? limit - kAddedBytes : 1;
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

std::string temporary_name_template(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.parent_path();
  std::string temporary(cut_name(target.filename().native(), stem_room(folder)));
  temporary += kRandomPart;
  temporary += kSuffix;
  return (folder / temporary).native();
}

std::string_view temporary_name_stem(std::string_view name) {
  if (name.size() <= kAddedBytes || !name.ends_with(kSuffix)) return {};
  const std::string_view random = name.substr(name.size() - kAddedBytes, kRandomPart.size());
  if (random.front() != '.' || !std::all_of(random.begin() + 1, random.end(), is_letter_or_digit)) {
    return {};
  }
  return name.substr(0, name.size() - kAddedBytes);
}

void remove_temporary_files(const std::filesystem::path& folder,
                            const std::function<bool(std::string_view stem, bool cut)>& accepts) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  constexpr std::size_t kLongestUtf8Tail = 3;
  const std::size_t room = stem_room(folder);
  const int folder_fd = ::dirfd(listing);
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view stem = temporary_name_stem(entry->d_name);
    if (stem.empty() || !accepts(stem, stem.size() + kLongestUtf8Tail >= room)) continue;
    struct stat info;
    if (::fstatat(folder_fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode)) ::unlinkat(folder_fd, entry->d_name, 0);
  }
  ::closedir(listing);
}

}  // namespace mg::host
