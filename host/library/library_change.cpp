#include "host/library/library_change.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <future>
#include <optional>
#include <string_view>
#include <system_error>

#include "host/files/file_read.h"
#include "host/files/os_error.h"
#include "host/files/temporary_files.h"

namespace mg::host {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJournalMark = "jnl";
constexpr std::string_view kAsideMark = "old";
constexpr std::string_view kJournalHeader = "marrowgate library change";
constexpr std::string_view kJournalEnd = "end";

// One character file of a change.
struct Step {
  std::string target;
  std::string incoming;  // the temporary file that becomes the target; empty for a removal
  std::string aside;     // where the former file waits; empty when there was none
  std::string inode;     // the incoming file's device and inode, to know it once in place
};

struct Journal {
  std::string index_temporary;
  std::vector<Step> steps;
};

// Every field ends in a NUL, which no path holds; the last field tells that the text is whole.
std::string journal_text(const Journal& journal) {
  std::string text;
  const auto field = [&](std::string_view value) {
    text += value;
    text += '\0';
  };
  field(kJournalHeader);
  field(journal.index_temporary);
  for (const Step& step : journal.steps) {
    field(step.target);
    field(step.incoming);
    field(step.aside);
    field(step.inode);
  }
  field(kJournalEnd);
  return text;
}

// None when the text is not a whole journal: its writing was cut short, before anything of the
// change was renamed.
std::optional<Journal> read_journal(std::string_view text) {
  std::vector<std::string> fields;
  while (!text.empty()) {
    const std::size_t end = text.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  constexpr std::size_t kStepFields = 4;
  if (fields.size() < 3 || fields.front() != kJournalHeader || fields.back() != kJournalEnd ||
      (fields.size() - 3) % kStepFields != 0) {
    return std::nullopt;
  }
  Journal journal{fields[1], {}};
  for (std::size_t i = 2; i + 1 < fields.size(); i += kStepFields) {
    journal.steps.push_back({fields[i], fields[i + 1], fields[i + 2], fields[i + 3]});
  }
  return journal;
}

bool present(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

std::string inode_text(std::uint64_t device, std::uint64_t inode) {
  return std::to_string(device) + ":" + std::to_string(inode);
}

std::string inode_at(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) return {};
  return inode_text(info.st_dev, info.st_ino);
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

// A name to set the file aside under that no file holds yet.
std::string aside_name(const fs::path& file) {
  std::string name;
  do {
    name = random_marked_name(file, kAsideMark);
  } while (present(name));
  return name;
}

// A file already gone is removed.
Status remove_file(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return {};
  return os_error(errno);
}

Status move_file(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) == 0) return {};
  return os_error(errno);
}

// Puts every former file back and removes every file the change placed, last step first, then
// the temporary files. Each step holds whatever point the change had reached, so an undo cut
// short is taken up again from the start.
Status undo(const Journal& journal) {
  for (auto step = journal.steps.rbegin(); step != journal.steps.rend(); ++step) {
    Status done;
    if (!step->aside.empty()) {
      if (present(step->aside)) done = move_file(step->aside, step->target);
    } else if (!step->inode.empty() && inode_at(step->target) == step->inode) {
      done = remove_file(step->target);
    }
    if (done && !step->incoming.empty()) done = remove_file(step->incoming);
    if (!done) return done;
  }
  return remove_file(journal.index_temporary);
}

// The change is whole: the former files go.
Status finish(const Journal& journal) {
  for (const Step& step : journal.steps) {
    if (step.aside.empty()) continue;
    if (Status removed = remove_file(step.aside); !removed) return removed;
  }
  return {};
}

// Committed once the index's temporary file is gone: renamed into place (an undo removes it only
// after everything else).
Status settle(const std::string& journal_path, const Journal& journal) {
  Status done = present(journal.index_temporary) ? undo(journal) : finish(journal);
  if (!done) return done;
  return remove_file(journal_path);
}

// The folders, each once, in their first order.
std::vector<fs::path> distinct(std::vector<fs::path> folders) {
  std::vector<fs::path> kept;
  for (fs::path& folder : folders) {
    if (std::find(kept.begin(), kept.end(), folder) == kept.end())
      kept.push_back(std::move(folder));
  }
  return kept;
}

// The folders of the steps' files.
std::vector<fs::path> step_folders(const Journal& journal) {
  std::vector<fs::path> folders;
  for (const Step& step : journal.steps) folders.push_back(fs::path(step.target).parent_path());
  return distinct(std::move(folders));
}

}  // namespace

void LibraryChange::replace(PendingReplacement file, std::string bytes) {
  files_.push_back(std::move(file));
  contents_.push_back(std::move(bytes));
}

void LibraryChange::remove(fs::path file) { removed_.push_back(std::move(file)); }

Status LibraryChange::apply(PendingReplacement& index, std::string_view bytes, Status& settled) {
  Journal journal{index.temporary(), {}};
  for (const PendingReplacement& file : files_) {
    Step step{file.target(), file.temporary(), {}, inode_at(file.temporary())};
    if (present(step.target)) step.aside = aside_name(file.target());
    journal.steps.push_back(std::move(step));
  }
  for (const fs::path& file : removed_) {
    journal.steps.push_back({file, {}, aside_name(file), {}});
  }

  // The journal and every file are written and synced at once, so the syncs overlap instead of
  // adding up; nothing is renamed before all of them are done.
  const std::string text = journal_text(journal);
  auto journal_written = run_beside([&] { return write_marked_file(index_, kJournalMark, text); });
  std::vector<std::future<Status>> filled;
  for (std::size_t i = 0; i < files_.size(); ++i) {
    filled.push_back(run_beside([this, i] { return files_[i].fill(contents_[i]); }));
  }
  Status written = index.fill(bytes);
  for (std::future<Status>& file : filled) {
    Status done = file.get();
    if (written) written = std::move(done);
  }
  auto journal_path = journal_written.get();
  // Without a journal nothing is renamed: the temporary files go with their replacements.
  if (!journal_path) return std::move(journal_path).take_error();

  const auto undone = [&](Status failure) {
    if (Status back = settle(*journal_path, journal); !back) settled = std::move(back);
    return failure;
  };
  if (!written) return undone(std::move(written));
  // The journal and the index's temporary file, which tells that the change is not committed,
  // reach the disk before anything is renamed.
  for (const fs::path& folder : distinct({index_.parent_path(), index.target().parent_path()})) {
    if (Status synced = sync_folder(folder); !synced) return undone(synced);
  }
  // The replacements come first among the steps, in order.
  for (std::size_t i = 0; i < journal.steps.size(); ++i) {
    const Step& step = journal.steps[i];
    if (!step.aside.empty()) {
      if (Status moved = move_file(step.target, step.aside); !moved) return undone(moved);
    }
    if (i < files_.size()) {
      if (Status placed = files_[i].place(); !placed) return undone(placed);
    }
  }
  // The character files' renames reach the disk before the index's.
  for (const fs::path& folder : step_folders(journal)) {
    if (Status synced = sync_folder(folder); !synced) return undone(synced);
  }
  if (Status committed = index.place(); !committed) return undone(committed);

  // Whole from here: what fails now only leaves files set aside for the next settling.
  (void)sync_folder(index.target().parent_path());
  if (Status finished = settle(*journal_path, journal); !finished) settled = std::move(finished);
  return {};
}

Status settle_changes(const fs::path& index) {
  const fs::path folder = index.parent_path();
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return errno == ENOENT ? Status() : Status(os_error(errno));
  std::vector<std::string> journals;
  while (const dirent* entry = ::readdir(listing)) {
    if (marked_name_stem(entry->d_name, kJournalMark) == index.filename().native()) {
      journals.push_back((folder / entry->d_name).native());
    }
  }
  ::closedir(listing);

  Status first;
  for (const std::string& path : journals) {
    auto text = read_file_bytes(path);
    Status done = text ? Status() : Status(std::move(text).take_error());
    if (done) {
      const std::optional<Journal> journal = read_journal(*text);
      done = journal ? settle(path, *journal) : remove_file(path);
    }
    if (!done && first) first = std::move(done);
  }
  return first;
}

}  // namespace mg::host
