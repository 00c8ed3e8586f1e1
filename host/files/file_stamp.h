#pragma once
// What tells one version of a file from another without reading it: which file the name leads
// to, its size, and when its content and its metadata last changed.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace mg::host {

struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;

  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file the path leads to (links followed); none when its metadata cannot be
// read.
std::optional<FileStamp> file_stamp(const std::filesystem::path& path);

// The stamp of the file at the path while it is still the one stamped `written` before it was
// renamed there: the same file, size and content time. The rename changes only the metadata
// time, which is taken as found. None when the file has changed since, or cannot be read: a
// change from outside made after the rename is then never taken for the writer's own.
std::optional<FileStamp> stamp_if_unchanged(const std::filesystem::path& path,
                                            const FileStamp& written);

}  // namespace mg::host
