#include "host/files/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// Creates a new file under a marked name beside the target, its six letters or digits chosen
// here, with O_EXCL so no existing file or planted link is opened; the mode is subject to the
// umask, as in open(2). Answers the descriptor and sets the name, or answers -1 with errno set.
int create_marked(const std::filesystem::path& target, std::string_view mark, mode_t mode,
                  std::string& name) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    name = random_marked_name(target, mark);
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

// A new empty file beside the target, open for writing.
struct CreatedFile {
  int fd;
  std::string name;
};

// Creates a new empty file under a marked name beside the target, with the mode of the file it
// replaces when asked to keep it; on failure nothing is left behind.
Result<CreatedFile> create_beside(const std::filesystem::path& target, std::string_view mark,
                                  TemporaryMode mode) {
  struct stat replaced;
  const bool replaces = mode.keep_replaced && ::stat(target.c_str(), &replaced) == 0;
  // A folder, device, pipe or socket is no content a rename could replace: a plain file would
  // take its place, or the rename fail once everything else is done.
  if (replaces && S_ISDIR(replaced.st_mode)) return os_error(EISDIR);
  if (replaces && !S_ISREG(replaced.st_mode)) return os_error(EINVAL);
  CreatedFile created{-1, {}};
  created.fd = create_marked(target, mark, mode.new_file, created.name);
  if (created.fd < 0) return os_error(errno);
  if (replaces && ::fchmod(created.fd, replaced.st_mode & 07777) != 0) {
    const int failure = errno;
    ::close(created.fd);
    ::unlink(created.name.c_str());
    return os_error(failure);
  }
  return created;
}

// Writes the bytes to a new file under a marked name beside the target and answers its name; on
// failure nothing is left behind.
Result<std::string> write_marked(const std::filesystem::path& target, std::string_view mark,
                                 std::string_view bytes, Durability durability,
                                 TemporaryMode mode) {
  MG_TRY_ASSIGN(created, create_beside(target, mark, mode));
  if (const int failure = write_all_and_close(created->fd, bytes, durability)) {
    ::unlink(created->name.c_str());
    return os_error(failure);
  }
  return std::move(created->name);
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

}  // namespace

Status create_folder_tree(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Error{error.message()};
  return {};
}

Status sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return os_error(errno);
  const int failure = ::fsync(fd) != 0 ? errno : 0;
  ::close(fd);
  if (failure != 0) return os_error(failure);
  return {};
}

Result<std::string> write_marked_file(const std::filesystem::path& beside, std::string_view mark,
                                      std::string_view bytes) {
  return write_marked(beside, mark, bytes, Durability::Synced, {0600, false});
}

Status replace_file_privately(const std::filesystem::path& target, std::string_view bytes) {
  MG_TRY_ASSIGN(temporary,
                write_marked(target, kTemporaryMark, bytes, Durability::CacheOnly, {0600, false}));
  return rename_or_remove(*temporary, target);
}

Status replace_file_durably(const std::filesystem::path& target, std::string_view bytes,
                            NewFileMode mode) {
  MG_TRY_ASSIGN(pending, PendingReplacement::prepare(target, bytes, mode));
  return pending->commit();
}

Result<PendingReplacement> PendingReplacement::reserve(const std::filesystem::path& target,
                                                       NewFileMode mode) {
  MG_TRY_ASSIGN(reached, final_target(target));
  const mode_t new_file = mode == NewFileMode::owner_only ? 0600 : 0666;
  MG_TRY_ASSIGN(created, create_beside(*reached, kTemporaryMark, {new_file, true}));
  return PendingReplacement(std::move(*reached), std::move(created->name), created->fd);
}

Status PendingReplacement::fill(std::string_view bytes) {
  const int failure = write_all_and_close(std::exchange(fd_, -1), bytes, Durability::Synced);
  if (failure != 0) return os_error(failure);
  written_ = file_stamp(temporary_);
  return {};
}

Result<PendingReplacement> PendingReplacement::prepare(const std::filesystem::path& target,
                                                       std::string_view bytes, NewFileMode mode) {
  auto pending = reserve(target, mode);
  if (!pending) return pending;
  MG_TRY(pending->fill(bytes));
  return pending;
}

PendingReplacement::PendingReplacement(PendingReplacement&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})),
      fd_(std::exchange(other.fd_, -1)),
      written_(other.written_) {}

PendingReplacement::~PendingReplacement() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

Status PendingReplacement::place() {
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return os_error(errno);
  temporary_.clear();
  return {};
}

Status PendingReplacement::commit() {
  if (Status placed = place(); !placed) return placed;
  // The file is in place whatever the sync answers: the change took effect.
  (void)sync_folder(target_.parent_path());
  return {};
}

}  // namespace mg::host
