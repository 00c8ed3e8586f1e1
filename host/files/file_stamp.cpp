/*
 * Reads a file's stat metadata into a FileStamp, folding each timespec into one nanosecond count.
 * It also compares a fresh stamp against one taken earlier, to tell whether the file is still the
 * one that was written.
 */
#include "host/files/file_stamp.h"

#include <sys/stat.h>

namespace mg::host {

namespace {

std::int64_t nanoseconds(const timespec& time) {
  // Seconds times 10^9 plus the nanosecond part: 2 s and 500 ns give 2000000500.
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

std::optional<FileStamp> file_stamp(const std::filesystem::path& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileStamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                   static_cast<std::int64_t>(info.st_size), nanoseconds(info.st_mtim),
                   nanoseconds(info.st_ctim)};
}

std::optional<FileStamp> stamp_if_unchanged(const std::filesystem::path& path,
                                            const FileStamp& written) {
  std::optional<FileStamp> found = file_stamp(path);
  if (!found || found->device != written.device || found->inode != written.inode ||
      found->size != written.size || found->modified_ns != written.modified_ns) {
    return std::nullopt;
  }
  return found;
}

}  // namespace mg::host
