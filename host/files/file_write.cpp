#include "host/files/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "host/files/os_error.h"
#include "host/files/temporary_files.h"

namespace mg::host {

namespace {

enum class Durability { CacheOnly, Synced };

// Writes every byte, syncs when asked and closes the descriptor; answers the first failure's
// errno, or 0.
int write_all_and_close(int fd, std::string_view bytes, Durability durability) {
  int failure = 0;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (failure == 0 && durability == Durability::Synced && ::fsync(fd) != 0) failure = errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  return failure;
}

// Creates the file named by the template (as temporary_name_template makes it), its six random
// letters or digits chosen here, with O_EXCL so no existing file or planted link is opened; the
// mode is subject to the umask, as in open(2). Answers the descriptor, or -1 with errno set.
int create_temporary(std::string& name, mode_t mode) {
  constexpr std::string_view kCharacters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr std::size_t kRandomFromEnd = 10;  // "XXXXXX.tmp"
  constexpr std::size_t kSuffixBytes = 4;     // ".tmp"
  constexpr int kAttempts = 100;
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kCharacters.size() - 1);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    for (std::size_t i = name.size() - kRandomFromEnd; i < name.size() - kSuffixBytes; ++i) {
      name[i] = kCharacters[pick(random)];
    }
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// How the temporary file that becomes the target is created: its mode when it makes a new file,
// and whether it takes over the mode of a file it replaces.
struct TemporaryMode {
  mode_t new_file;
  bool keep_replaced;
};

// Writes the bytes to a new file beside the target and answers its name; on failure nothing is
// left behind.
Result<std::string> write_temporary(const std::filesystem::path& target, std::string_view bytes,
                                    Durability durability, TemporaryMode mode) {
  struct stat replaced;
  const bool replaces = mode.keep_replaced && ::stat(target.c_str(), &replaced) == 0;
  // A device, pipe or socket is no content a rename could replace: a plain file would take its
  // place. (A folder fails at the rename, in the system's words.)
  if (replaces && !S_ISREG(replaced.st_mode) && !S_ISDIR(replaced.st_mode)) {
    return os_error(EINVAL);
  }
  std::string temporary = temporary_name_template(target);
  const int fd = create_temporary(temporary, mode.new_file);
  if (fd < 0) return os_error(errno);
  int failure = 0;
  if (replaces && S_ISREG(replaced.st_mode) && ::fchmod(fd, replaced.st_mode & 07777) != 0) {
    failure = errno;
  }
  if (failure != 0) {
    ::close(fd);
  } else {
    failure = write_all_and_close(fd, bytes, durability);
  }
  if (failure != 0) {
    ::unlink(temporary.c_str());
    return os_error(failure);
  }
  return temporary;
}

// The file a write to the path reaches: the path itself, or the final target of the chain of
// symbolic links it names, each relative one read from the folder of the link that holds it.
// A path that names nothing (or a link to nothing yet) is its own final target.
Result<std::filesystem::path> final_target(const std::filesystem::path& path) {
  constexpr int kMostLinks = 40;  // as the kernel follows before ELOOP
  std::filesystem::path at = path;
  for (int followed = 0; followed <= kMostLinks; ++followed) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, error))) return at;
    const std::filesystem::path next = std::filesystem::read_symlink(at, error);
    if (error) return Error{error.message()};
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return os_error(ELOOP);
}

Status rename_or_remove(const std::string& temporary, const std::filesystem::path& target) {
  if (::rename(temporary.c_str(), target.c_str()) == 0) return {};
  const int failure = errno;
  ::unlink(temporary.c_str());
  return os_error(failure);
}

// Syncs the folder holding the path, so a rename into it survives a power loss; answers the
// failure's errno, or 0.
int sync_folder_of(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int failure = ::fsync(fd) != 0 ? errno : 0;
  ::close(fd);
  return failure;
}

}  // namespace

Status create_folder_tree(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Error{error.message()};
  return {};
}

Status replace_file_privately(const std::filesystem::path& target, std::string_view bytes) {
  auto temporary = write_temporary(target, bytes, Durability::CacheOnly, {0600, false});
  if (!temporary) return std::move(temporary).take_error();
  return rename_or_remove(*temporary, target);
}

Status replace_file_durably(const std::filesystem::path& target, std::string_view bytes,
                            NewFileMode mode) {
  auto pending = PendingReplacement::prepare(target, bytes, mode);
  if (!pending) return std::move(pending).take_error();
  return pending->commit();
}

Result<PendingReplacement> PendingReplacement::prepare(const std::filesystem::path& target,
                                                       std::string_view bytes, NewFileMode mode) {
  auto reached = final_target(target);
  if (!reached) return std::move(reached).take_error();
  const mode_t new_file = mode == NewFileMode::owner_only ? 0600 : 0666;
  auto temporary = write_temporary(*reached, bytes, Durability::Synced, {new_file, true});
  if (!temporary) return std::move(temporary).take_error();
  std::optional<FileStamp> written = file_stamp(*temporary);
  return PendingReplacement(std::move(*reached), std::move(*temporary), written);
}

PendingReplacement::PendingReplacement(PendingReplacement&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})),
      written_(other.written_) {}

PendingReplacement::~PendingReplacement() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

Status PendingReplacement::commit() {
  if (Status renamed = rename_or_remove(std::exchange(temporary_, {}), target_); !renamed) {
    return renamed;
  }
  if (const int failure = sync_folder_of(target_)) return os_error(failure);
  return {};
}

}  // namespace mg::host
