#pragma once
// One change of the library folder, made whole or not at all: character files put in place or
// removed, and the index replaced last. The index's rename is the commit.
//
// Before anything is renamed, a journal beside the index (`library.json.XXXXXX.jnl`, synced with
// the files) names the index's temporary file and, for each character file, the temporary file that
// becomes it and the name its former file is set aside under (`<file>.XXXXXX.old`). While the
// index's temporary file is there the change is not committed: a failure, or the next start
// after a crash, puts every former file back, removes a new file the change placed (known by its
// inode) and the temporary files, then the journal. Once the index is in place the change is
// whole: what is left is to remove the files set aside and the journal, and a failure there is
// no failure of the change. Only files a journal names are touched, never another file in the
// folder.

#include <filesystem>
#include <string>
#include <vector>

#include "common/result.h"
#include "host/files/file_write.h"

namespace mg::host {

class LibraryChange {
 public:
  // The change of the library whose index is at the path (the data folder's `library.json`).
  explicit LibraryChange(std::filesystem::path index) : index_(std::move(index)) {}

  // A character file reserved, to be filled with the bytes and put in place; a regular file it
  // replaces is set aside until the change is whole.
  void replace(PendingReplacement file, std::string bytes);
  // A character file to remove (a link is removed, not what it leads to).
  void remove(std::filesystem::path file);

  // Makes the change with the index's reserved replacement, filled with the bytes, as its
  // commit. The files and the journal are written and synced at once. Answers the failure when
  // it came before the commit, the folder then as it was; success once the index is in place.
  // `settled` becomes the failure that left a journal behind (an undo or a clean-up that failed),
  // which the next settle_changes takes up.
  Status apply(PendingReplacement& index, std::string_view bytes, Status& settled);

 private:
  std::filesystem::path index_;
  std::vector<PendingReplacement> files_;
  std::vector<std::string> contents_;
  std::vector<std::filesystem::path> removed_;
};

// Finishes or undoes every change whose journal is beside the index, as a crash or a failure left
// it. Answers the first failure, with that change's journal left for a later attempt.
Status settle_changes(const std::filesystem::path& index);

}  // namespace mg::host
