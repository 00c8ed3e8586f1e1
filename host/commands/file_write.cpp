/*
 * Whole-file writes on POSIX calls, either in place through open with O_TRUNC, or through a
 * temporary made by mkostemps beside the target and renamed over it. write_all_and_close serves
 * every path, and write_temporary and rename_or_remove each unlink the temporary when their own
 * step fails. The durable path syncs the temporary before the rename and the folder after it. It
 * is split into PendingReplacement::prepare and commit so a caller can write several files before
 * putting any in place, and an uncommitted replacement unlinks its temporary in the destructor.
 */
#include "host/commands/file_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "host/commands/os_error.h"
#include "host/commands/temporary_files.h"

namespace mg::host {

namespace {

// CacheOnly leaves the bytes in the page cache; Synced adds an fsync before close, so the contents
// survive a power loss before the rename.
enum class Durability { CacheOnly, Synced };

// Writes every byte, syncs when asked and closes the descriptor; answers the first failure's
// errno, or 0.
int write_all_and_close(int fd, std::string_view bytes, Durability durability) {
  int failure = 0;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // An interrupted write is retried; a short write only advances past the bytes taken and
      // loops for the rest.
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  // The sync runs only after a complete write, so a write error is never masked by a sync error.
  if (failure == 0 && durability == Durability::Synced && ::fsync(fd) != 0) failure = errno;
  // The descriptor is closed on every path, but a close error counts only when nothing failed
  // earlier, so the first errno is the one answered.
  if (::close(fd) != 0 && failure == 0) failure = errno;
  return failure;
}

// Writes the bytes to a new private file beside the target and answers its name; on failure
// nothing is left behind.
Result<std::string> write_temporary(const std::filesystem::path& target, std::string_view bytes,
                                    Durability durability) {
  constexpr int kSuffixBytes = 4;  // ".tmp" after the six random characters
  std::string temporary = temporary_name_template(target);
  // O_CLOEXEC keeps the descriptor out of any child process started while the file is open.
  const int fd = ::mkostemps(temporary.data(), kSuffixBytes, O_CLOEXEC);
  if (fd < 0) return os_error(errno);
  if (const int failure = write_all_and_close(fd, bytes, durability)) {
    ::unlink(temporary.c_str());
    return os_error(failure);
  }
  return temporary;
}

Status rename_or_remove(const std::string& temporary, const std::filesystem::path& target) {
  if (::rename(temporary.c_str(), target.c_str()) == 0) return {};
  // errno is saved before unlink, which may overwrite it.
  const int failure = errno;
  ::unlink(temporary.c_str());
  return os_error(failure);
}

// Syncs the folder holding the path, so a rename into it survives a power loss; answers the
// failure's errno, or 0.
int sync_folder_of(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  // A bare file name has an empty parent, so the current folder is synced instead.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int failure = ::fsync(fd) != 0 ? errno : 0;
  ::close(fd);
  return failure;
}

Status replace_through_temporary(const std::filesystem::path& target, std::string_view bytes,
                                 Durability durability) {
  auto temporary = write_temporary(target, bytes, durability);
  if (!temporary) return std::move(temporary).take_error();
  return rename_or_remove(*temporary, target);
}

}  // namespace

Status create_folder_tree(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Error{error.message()};
  return {};
}

Status write_file_in_place(const std::filesystem::path& path, std::string_view bytes) {
  // Mode 0666 is further masked by the umask and applies only to a new file; an existing file
  // keeps its mode and is truncated before any byte is written.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return os_error(errno);
  if (const int failure = write_all_and_close(fd, bytes, Durability::CacheOnly)) {
    return os_error(failure);
  }
  return {};
}

Status replace_file_privately(const std::filesystem::path& target, std::string_view bytes) {
  return replace_through_temporary(target, bytes, Durability::CacheOnly);
}

Status replace_file_durably(const std::filesystem::path& target, std::string_view bytes) {
  auto pending = PendingReplacement::prepare(target, bytes);
  if (!pending) return std::move(pending).take_error();
  return pending->commit();
}

Result<PendingReplacement> PendingReplacement::prepare(const std::filesystem::path& target,
                                                       std::string_view bytes) {
  auto temporary = write_temporary(target, bytes, Durability::Synced);
  if (!temporary) return std::move(temporary).take_error();
  return PendingReplacement(target, std::move(*temporary));
}

// The moved-from object is left with an empty temporary name, so its destructor unlinks nothing.
PendingReplacement::PendingReplacement(PendingReplacement&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::exchange(other.temporary_, {})) {}

PendingReplacement::~PendingReplacement() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

Status PendingReplacement::commit() {
  // The name is taken out before renaming, so the destructor never unlinks afterwards: on success
  // the file is the target, and on failure rename_or_remove has already removed it.
  if (Status renamed = rename_or_remove(std::exchange(temporary_, {}), target_); !renamed) {
    return renamed;
  }
  // A folder sync failure is reported although the target already holds the new bytes.
  if (const int failure = sync_folder_of(target_)) return os_error(failure);
  return {};
}

}  // namespace mg::host
