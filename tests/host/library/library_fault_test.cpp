// A change of the library under a failing or interrupted file-system call: a failure is answered
// only where nothing changed, success where the change took effect, and a process killed in the
// middle leaves, once the next start has settled the folder, the library as before or wholly as
// after, with no file that no entry lists. This suite replaces rename and fsync for the whole
// executable, so one chosen call fails with EIO or kills the process.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "host/library/library_files.h"
#include "tests/host/library/library_fixture.h"
#include "tests/host/library/write_summary_list.h"

namespace {

enum class Action { none, fail, kill };

// The one call to strike: the rename to the path, or the sync of the folder at the path; when
// `after` is set, only once a rename to that path has been made.
struct Fault {
  std::string call;
  std::string path;
  Action action = Action::none;
  std::string after;
};

Fault armed;

// Answers true when this call is the one to fail; kills the process when it is the one to kill.
bool strikes(const char* call, const std::string& path) {
  if (armed.action == Action::none) return false;
  if (!armed.after.empty()) {
    if (std::string_view(call) == "rename" && path == armed.after) armed.after.clear();
    return false;
  }
  if (armed.call != call || armed.path != path) return false;
  const Action action = std::exchange(armed.action, Action::none);
  if (action == Action::kill) ::raise(SIGKILL);
  errno = EIO;
  return true;
}

std::string path_of(int fd) {
  char target[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
  return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : "";
}

}  // namespace

extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  if (strikes("fsync", path_of(fd))) return -1;
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto real =
      reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
  if (strikes("rename", to)) return -1;
  return real(from, to);
}

namespace mg::host::testing {
namespace {

using nlohmann::json;

// The library as the user sees it: the index and every character file, by name.
using Library = std::map<std::string, std::string>;

class LibraryFaults : public LibraryTest {
 protected:
  // One stored character, written by hand so that this process has not touched the folder yet.
  void SetUp() override {
    write_file(index, write_summary_list({summary_of("a", "Street Samurai")}, kPretty));
    write_file(character_file("a"), R"({"name":"Street Samurai"})");
  }

  Library library() const {
    Library files;
    for (const std::string& name : tree(dir)) {
      if (fs::is_regular_file(dir / name)) files[name] = read_file(dir / name);
    }
    return files;
  }

  // The library after the command, run without a fault on a copy of this folder's state.
  template <class Command>
  Library after(Command command) {
    const Library before = library();
    EXPECT_TRUE(command().ok());
    Library changed = library();
    fs::remove_all(dir);
    for (const auto& [name, bytes] : before) write_file(dir / name, bytes);
    return changed;
  }
};

struct FaultCase {
  const char* label;
  const char* call;   // "rename" to the path, or "fsync" of it
  const char* path;   // relative to the data folder; "" is the folder itself
  bool took_effect;   // what the answer must then say
  const char* after;  // a rename to this path (relative as well) comes first; "" for none
};

class LibraryFaultCases : public LibraryFaults,
                          public ::testing::WithParamInterface<std::pair<std::string, FaultCase>> {
 public:
  Result<Reply> command() {
    const std::string& which = GetParam().first;
    if (which == "create") return save(json{{"name", "Kes"}}, summary_of("b", "Kes"));
    if (which == "update") return save(json{{"name", "FI Edited"}}, summary_of("a", "FI Edited"));
    if (which == "import") {
      // The page stores what the import answers at once, under the document's id.
      const fs::path picked = scratch.path() / "picked.mgchar";
      write_file(picked, R"({"id":"b","name":"Imported"})");
      app.dialogs.answer = std::optional(picked);
      auto document = import_character_file(app.handle, {});
      if (!document) return document;
      return save(std::get<json>(*document), summary_of("b", "Imported"));
    }
    return remove("a");
  }
  std::string target(const char* path) const {
    return fs::weakly_canonical(std::string(path).empty() ? dir : dir / path).string();
  }
  Fault fault(const FaultCase& c, Action action) const {
    return {c.call, target(c.path), action, std::string(c.after).empty() ? "" : target(c.after)};
  }
};

TEST_P(LibraryFaultCases, AFailureIsAnsweredOnlyWhereNothingChanged) {
  const auto& [which, c] = GetParam();
  const Library before = library();
  const Library changed = after([&] { return command(); });
  armed = fault(c, Action::fail);
  const auto answer = command();
  EXPECT_EQ(armed.action, Action::none) << which << ", " << c.label << ": the call was not made";
  armed = {};
  if (c.took_effect) {
    EXPECT_EQ(answer_text(answer), "null") << which << ", " << c.label;
    EXPECT_EQ(library(), changed) << which << ", " << c.label;
  } else {
    EXPECT_EQ(answer_text(answer), "error: Input/output error") << which << ", " << c.label;
    EXPECT_EQ(library(), before) << which << ", " << c.label;
  }
}

TEST_P(LibraryFaultCases, AKillAtTheCallLeavesTheLibraryAsBeforeOrWhole) {
  const auto& [which, c] = GetParam();
  const Library before = library();
  const Library changed = after([&] { return command(); });
  // A routine on another folder first: the next one on this folder is then its first touch, as
  // after a start.
  ASSERT_TRUE(read_library(scratch.path() / "elsewhere").ok());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    armed = fault(c, Action::kill);
    (void)command();
    ::_exit(armed.action == Action::none ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << which << ", " << c.label << ": not killed";
  // The next start: this process's first routine on the folder settles it.
  ASSERT_TRUE(list().ok());
  const Library settled = library();
  EXPECT_TRUE(settled == before || settled == changed) << which << ", " << c.label;
  // Past the commit the change is whole; before it nothing of it is left.
  EXPECT_EQ(settled, c.took_effect ? changed : before) << which << ", " << c.label;
}

// The calls where the issue's faults struck: the index's rename is the commit, and the sync of the
// data folder after it comes once the change took effect.
const FaultCase kFaults[] = {
    {"the index's rename", "rename", "library.json", false, ""},
    {"the data folder's sync after the index's rename", "fsync", "", true, "library.json"},
    {"the data folder's sync before anything is renamed", "fsync", "", false, ""},
    {"the characters folder's sync before the index's rename", "fsync", "characters", false, ""},
};

std::vector<std::pair<std::string, FaultCase>> all_cases() {
  std::vector<std::pair<std::string, FaultCase>> cases;
  for (const char* command : {"create", "update", "import", "delete"}) {
    for (const FaultCase& fault : kFaults) cases.emplace_back(command, fault);
  }
  // The character file's own rename, before the commit.
  cases.emplace_back(
      "create", FaultCase{"the new file's rename", "rename", "characters/b.mgchar", false, ""});
  cases.emplace_back("update", FaultCase{"the file's rename over the former one", "rename",
                                         "characters/a.mgchar", false, ""});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Calls, LibraryFaultCases, ::testing::ValuesIn(all_cases()),
                         [](const auto& info) {
                           return info.param.first + std::to_string(info.index);
                         });

// A file saved for the user is in place once renamed: the folder's sync failing after it does not
// make the export answer a failure.
TEST_F(LibraryFaults, AnExportWhoseFolderSyncFailsAfterTheRenameAnswersItsPath) {
  const fs::path folder = scratch.path() / "exports";
  write_file(folder / "k.mgchar", "former");
  app.dialogs.answer = std::optional(folder / "k.mgchar");
  armed = {"fsync", fs::weakly_canonical(folder).string(), Action::fail, ""};
  const auto answer = export_character_file(app.handle, {json{{"v", 1}}, "k"});
  EXPECT_EQ(armed.action, Action::none) << "the folder was not synced";
  armed = {};
  EXPECT_EQ(answer_text(answer), json(folder / "k.mgchar").dump());
  EXPECT_EQ(read_file(folder / "k.mgchar"), "{\n  \"v\": 1\n}");

  // Failing the rename itself keeps the former file and answers the failure.
  armed = {"rename", fs::weakly_canonical(folder / "k.mgchar").string(), Action::fail, ""};
  EXPECT_EQ(answer_text(export_character_file(app.handle, {json{{"v", 2}}, "k"})),
            "error: Input/output error");
  EXPECT_EQ(read_file(folder / "k.mgchar"), "{\n  \"v\": 1\n}");
  EXPECT_EQ(tree(folder), std::vector<std::string>{"k.mgchar"});
}

}  // namespace
}  // namespace mg::host::testing
