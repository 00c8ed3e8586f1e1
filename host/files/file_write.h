#pragma once
// Whole-file writes that report failures with the system's own error description.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "host/files/file_stamp.h"

namespace mg::host {

// Creates the folder together with every missing folder above it; an existing folder is no error.
Status create_folder_tree(const std::filesystem::path& folder);

// Syncs the folder, so the renames and removals made in it survive a power loss.
Status sync_folder(const std::filesystem::path& folder);

// Writes the bytes to a new private file (mode 0600) under a marked name beside the given path
// (host/files/temporary_files.h), synced, and answers its name; a failure leaves no file.
Result<std::string> write_marked_file(const std::filesystem::path& beside, std::string_view mark,
                                      std::string_view bytes);

// Who may read a file that a replacement creates where there was none; a file that is replaced
// keeps its own mode.
enum class NewFileMode {
  owner_only,  // 0600: the library's own files
  usual,       // 0666 less the umask, as any program creates a file for the user
};

// Writes the bytes to a new private file (mode 0600, created beside the target under a name
// nobody holds) and renames it over the target. In a shared folder such as /tmp nobody else's
// file or planted link at the target's name is ever opened, written or followed; the target is
// replaced as one step or not at all, and a failed attempt leaves no temporary file behind.
Status replace_file_privately(const std::filesystem::path& target, std::string_view bytes);

// Like replace_file_privately, and the new content reaches the disk (fsync) before the rename,
// and the rename itself (the folder is synced after it) before the answer, so a crash, a full
// disk or a power loss leaves either the former file or the whole new one, and an answered
// replacement stays. The rename is the replacement: once it is done the answer is success, as the
// new file is in place, even when the folder's sync after it fails. A target that is a symbolic
// link, or a chain of them, is written through: the temporary file goes beside the final target and
// is renamed over it, so every link stays a link. The temporary file's name
// (host/files/temporary_files.h) ends in ".tmp", never in the target's extension, and fits the
// folder's name limit whenever the target's name does.
Status replace_file_durably(const std::filesystem::path& target, std::string_view bytes,
                            NewFileMode mode = NewFileMode::owner_only);

// replace_file_durably in steps, so several files can be written and synced at once and then
// put in place in a chosen order: `reserve` creates the empty temporary file beside the (final)
// target, `fill` writes, syncs and closes it (`prepare` does both), `place` renames it over the
// target, `commit` places it and syncs the folder (a failed sync after the rename is no
// failure). A replacement dropped before it is placed (or whose rename fails) removes its
// temporary file then. A folder is refused as the target.
class PendingReplacement {
 public:
  static Result<PendingReplacement> reserve(const std::filesystem::path& target,
                                            NewFileMode mode = NewFileMode::owner_only);
  static Result<PendingReplacement> prepare(const std::filesystem::path& target,
                                            std::string_view bytes,
                                            NewFileMode mode = NewFileMode::owner_only);

  // Once only, before the replacement is placed.
  Status fill(std::string_view bytes);

  PendingReplacement(PendingReplacement&& other) noexcept;
  PendingReplacement& operator=(PendingReplacement&&) = delete;
  PendingReplacement(const PendingReplacement&) = delete;
  ~PendingReplacement();

  Status place();
  Status commit();

  // Where the file goes (the final target, through links) and where it waits until placed (empty
  // once placed).
  const std::filesystem::path& target() const { return target_; }
  const std::string& temporary() const { return temporary_; }

  // The new file's stamp as written and synced, before its rename (none before it is filled or
  // if it could not be read): after the commit it tells that file from one changed in place
  // since.
  const std::optional<FileStamp>& written() const { return written_; }

 private:
  PendingReplacement(std::filesystem::path target, std::string temporary, int fd)
      : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}

  std::filesystem::path target_;
  std::string temporary_;  // empty once placed or moved from
  int fd_;                 // open until filled
  std::optional<FileStamp> written_;
};

}  // namespace mg::host
