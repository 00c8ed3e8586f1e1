// An answered change survives a power loss only when the rename that put the file in place has
// reached the disk too: the folder is synced after each rename, and the index goes in place only
// once the character file's rename is synced. This suite sees the order of the system calls
// through its own fsync and rename, which forward to the C library's, and lets another program
// act in the moment of a sync.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <functional>
#include <mutex>
#include <utility>

#include "host/files/file_write.h"
#include "tests/host/library/library_fixture.h"
#include "tests/host/library/write_summary_list.h"

namespace {

struct Call {
  std::string what;  // "fsync" or "rename"
  std::string path;  // what was synced, or where the file went
};

std::mutex calls_mutex;
std::vector<Call> calls;

void record(std::string what, std::string path) {
  std::lock_guard lock(calls_mutex);
  calls.push_back({std::move(what), std::move(path)});
}

std::string path_of(int fd) {
  char target[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
  return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : "";
}

}  // namespace

// What another program does in the moment the next fsync of the folder runs once a rename to
// `act_after_rename_to` has been made, once.
std::string act_at_sync_of;
std::string act_after_rename_to;
bool renamed_there = false;
std::function<void()> act;

extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  const std::string path = path_of(fd);
  record("fsync", path);
  std::function<void()> acting;
  {
    std::lock_guard lock(calls_mutex);
    if (act && renamed_there && path == act_at_sync_of) acting = std::exchange(act, {});
  }
  if (acting) acting();
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto real =
      reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
  const std::string target = std::filesystem::weakly_canonical(to).string();
  record("rename", target);
  const int renamed = real(from, to);
  std::lock_guard lock(calls_mutex);
  if (renamed == 0 && target == act_after_rename_to) renamed_there = true;
  return renamed;
}

namespace mg::host::testing {
namespace {

using nlohmann::json;

class FolderSync : public LibraryTest {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "characters");
    std::lock_guard lock(calls_mutex);
    calls.clear();
  }

  // Where the first such call after position `from` stands among those recorded, or -1.
  static int position(const std::string& what, const fs::path& path, int from) {
    std::lock_guard lock(calls_mutex);
    const std::string wanted = fs::weakly_canonical(path).string();
    for (std::size_t i = static_cast<std::size_t>(from + 1); i < calls.size(); ++i) {
      if (calls[i].what == what && calls[i].path == wanted) return static_cast<int>(i);
    }
    return -1;
  }

  // The calls happened, each after the one before it.
  static void expect_in_order(const std::vector<Call>& expected) {
    int before = -1;
    for (const Call& call : expected) {
      const int at = position(call.what, call.path, before);
      ASSERT_NE(at, -1) << "no " << call.what << " of " << call.path << " after the one before";
      before = at;
    }
  }
};

TEST_F(FolderSync, AReplacementSyncsTheFolderAfterItsRename) {
  const fs::path target = dir / "characters" / "k.mgchar";
  ASSERT_TRUE(replace_file_durably(target, "{}").ok());
  expect_in_order({{"rename", target}, {"fsync", target.parent_path()}});
}

TEST_F(FolderSync, ASaveSyncsTheCharacterFileInPlaceBeforeTheIndexGoesInPlace) {
  ASSERT_EQ(answer_text(save(json::object(), summary_of("a"))), "null");
  expect_in_order({{"rename", character_file("a")},
                   {"fsync", dir / "characters"},
                   {"rename", index},
                   {"fsync", dir}});
}

// Another program changes the index after the save's rename, while the folder is synced: the
// change is read by the next listing and kept by the next save, not taken for the save's own file.
TEST_F(FolderSync, AnIndexChangedFromOutsideDuringTheSyncAfterItsRenameIsReadAgain) {
  const struct {
    const char* how;
    void (*change)(const fs::path& index, const std::string& bytes);
  } cases[] = {
      {"rewritten in place",
       [](const fs::path& index, const std::string& bytes) { write_file(index, bytes); }},
      {"replaced by a new file",
       [](const fs::path& index, const std::string& bytes) {
         write_file(index.string() + ".outside", bytes);
         fs::rename(index.string() + ".outside", index);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    fs::remove_all(dir);
    ASSERT_EQ(answer_text(save(json::object(), summary_of("a"))), "null");
    const std::string outside = write_summary_list({summary_of("x")}, kPretty);
    {
      std::lock_guard lock(calls_mutex);
      act_at_sync_of = fs::weakly_canonical(dir).string();
      act_after_rename_to = fs::weakly_canonical(index).string();
      renamed_there = false;
      act = [&] { c.change(index, outside); };
    }
    ASSERT_EQ(answer_text(save(json::object(), summary_of("b"))), "null");
    ASSERT_FALSE(act) << "the folder was not synced after the index's rename";
    EXPECT_EQ(answer_text(list()), write_summary_list({summary_of("x")}, kCompact));
    ASSERT_EQ(answer_text(save(json::object(), summary_of("c"))), "null");
    EXPECT_EQ(read_file(index), write_summary_list({summary_of("x"), summary_of("c")}, kPretty));
  }
}

TEST_F(FolderSync, ADeleteSyncsTheIndexInPlace) {
  write_file(character_file("a"), "{}");
  ASSERT_EQ(answer_text(remove("a")), "null");
  expect_in_order({{"rename", index}, {"fsync", dir}});
}

}  // namespace
}  // namespace mg::host::testing
