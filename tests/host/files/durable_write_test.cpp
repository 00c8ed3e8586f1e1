// Replacing a file through a synced temporary file beside it.

#include <gtest/gtest.h>

#include "host/files/file_write.h"
#include "tests/host/library/library_fixture.h"

namespace mg::host::testing {
namespace {

class DurableWrite : public ::testing::Test {
 protected:
  ScratchFolder scratch;
  fs::path target = scratch.path() / "k.mgchar";
};

TEST_F(DurableWrite, ReplacesTheWholeFileAndLeavesNothingBeside) {
  write_file(target, std::string(10000, 'x'));
  ASSERT_TRUE(replace_file_durably(target, "{}").ok());
  EXPECT_EQ(read_file(target), "{}");
  EXPECT_EQ(tree(scratch.path()), std::vector<std::string>{"k.mgchar"});
}

TEST_F(DurableWrite, APendingReplacementWaitsBesideTheTargetUnderATemporaryName) {
  write_file(target, "old");
  {
    auto pending = PendingReplacement::prepare(target, "new");
    ASSERT_TRUE(pending.ok()) << pending.error();
    const std::vector<std::string> names = tree(scratch.path());
    ASSERT_EQ(names.size(), 2u);
    const fs::path temporary = names[0] == "k.mgchar" ? names[1] : names[0];
    EXPECT_EQ(temporary.extension(), ".tmp");
    EXPECT_EQ(read_file(scratch.path() / temporary), "new");
    EXPECT_EQ(read_file(target), "old");
  }
  // Dropped without its commit: the temporary file is gone and the target untouched.
  EXPECT_EQ(tree(scratch.path()), std::vector<std::string>{"k.mgchar"});
  EXPECT_EQ(read_file(target), "old");

  auto pending = PendingReplacement::prepare(target, "new");
  ASSERT_TRUE(pending.ok());
  ASSERT_TRUE(pending->commit().ok());
  EXPECT_EQ(read_file(target), "new");
  EXPECT_EQ(tree(scratch.path()), std::vector<std::string>{"k.mgchar"});
}

// The stamp a replacement took of its file before the rename still fits the file in place after
// it, so an unchanged index is not read again; any change since makes it fit no more.
TEST_F(DurableWrite, ACommittedFileIsKnownByItsWrittenStampUntilItChanges) {
  const struct {
    const char* how;
    void (*change)(const fs::path& target);
    bool still_known;
  } cases[] = {
      {"untouched", [](const fs::path&) {}, true},
      {"its mode changed", [](const fs::path& t) { fs::permissions(t, fs::perms::owner_all); },
       true},
      {"rewritten in place", [](const fs::path& t) { write_file(t, "other"); }, false},
      {"replaced by a new file",
       [](const fs::path& t) {
         write_file(t.string() + ".new", "new");
         fs::rename(t.string() + ".new", t);
       },
       false},
      {"removed", [](const fs::path& t) { fs::remove(t); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    auto pending = PendingReplacement::prepare(target, "new");
    ASSERT_TRUE(pending.ok()) << pending.error();
    ASSERT_TRUE(pending->written().has_value());
    ASSERT_TRUE(pending->commit().ok());
    c.change(target);
    EXPECT_EQ(stamp_if_unchanged(target, *pending->written()).has_value(), c.still_known);
  }
}

TEST_F(DurableWrite, FailuresAnswerTheSystemsDescriptionAndLeaveNoTemporaryFile) {
  EXPECT_EQ(replace_file_durably(scratch.path() / "missing" / "k.mgchar", "{}").error(),
            "No such file or directory");
  fs::create_directories(target / "inside");
  EXPECT_EQ(replace_file_durably(target, "{}").error(), "Is a directory");
  EXPECT_EQ(tree(scratch.path()), (std::vector<std::string>{"k.mgchar", "k.mgchar/inside"}));
}

}  // namespace
}  // namespace mg::host::testing
