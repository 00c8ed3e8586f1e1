// The index kept in memory between commands: it writes the same bytes as a fresh writing of its
// entries, and the file is read again whenever it changed from outside or a change failed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "host/library/summary_writer.h"
#include "library_fixture.h"
#include "tests/host/library/write_summary_list.h"

namespace mg::host::testing {
namespace {

using nlohmann::json;

// Applies the steps in order to both a LibraryIndex and a plain vector that is updated by hand.
// After each step it checks the entries and both text layouts against a fresh write_summary_list
// of the vector, so kept text that drifted from its entries would fail at the step that caused it.
TEST(LibraryIndexText, IsByteForByteTheWritingOfItsEntriesAfterEveryChange) {
  // The id holds a quote, a backslash, a newline and a control byte, the name holds an accented
  // letter and an emoji, and the file path holds a backslash, so both layouts must escape them
  // exactly as the writer does.
  const CharacterSummary odd{"q\"\\\n\x01", "Kés 😀", "", "Face", "", "C:\\x"};
  struct Step {
    const char* label;
    enum { put, remove } kind;
    CharacterSummary entry;
  };
  // The steps depend on one another: "replace in place" overwrites the "a" from the first step and
  // keeps its slot, and "remove what is not there" must leave the list as it was.
  const Step steps[] = {
      {"first", Step::put, summary_of("a")},
      {"second", Step::put, summary_of("b")},
      {"escapes and unicode", Step::put, odd},
      {"replace in place", Step::put, summary_of("a", "Kes the Second")},
      {"remove the middle", Step::remove, summary_of("b")},
      {"remove what is not there", Step::remove, summary_of("zz")},
      {"remove the escaped one", Step::remove, odd},
      {"remove the last", Step::remove, summary_of("a")},
  };
  // Starts from a list with a duplicate id: a put replaces the first only, a remove drops both.
  LibraryList expected = {summary_of("d", "one"), summary_of("d", "two")};
  // The index starts from the same list as the model, so the two begin with the duplicate "d"
  // pair.
  LibraryIndex index(expected);
  for (const Step& step : steps) {
    if (step.kind == Step::put) {
      // Models a put: the first element with the same id is overwritten in place, and otherwise
      // the entry is appended, so the order that entries() must keep is fixed.
      const auto same = std::find_if(expected.begin(), expected.end(),
                                     [&](const auto& e) { return e.id == step.entry.id; });
      if (same != expected.end()) {
        *same = step.entry;
      } else {
        expected.push_back(step.entry);
      }
      index.put(step.entry);
    } else {
      // Models a remove: every element with the id goes, and an absent id changes nothing.
      std::erase_if(expected, [&](const auto& e) { return e.id == step.entry.id; });
      index.remove(step.entry.id);
    }
    EXPECT_EQ(index.entries(), expected) << step.label;
    EXPECT_EQ(index.text(kPretty), write_summary_list(expected, kPretty)) << step.label;
    EXPECT_EQ(index.text(kCompact), write_summary_list(expected, kCompact)) << step.label;
  }
  // After the steps only the two "d" entries are left, and one remove drops both, so the empty
  // index writes "[]" in either layout.
  index.remove("d");
  EXPECT_EQ(index.text(kPretty), "[]");
  EXPECT_EQ(index.text(kCompact), "[]");
}

// Sets the file's modification time to a fixed moment long past.
void set_old_mtime(const fs::path& path) {
  // The access time and the modification time get the same fixed second with zero nanoseconds.
  const timespec times[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
  // AT_FDCWD resolves a relative path against the working folder, and flag 0 follows a symbolic
  // link.
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct OutsideChange {
  const char* label;
  void (*change)(const fs::path& index, const std::string& bytes);
};

class LibraryOutsideChange : public LibraryTest,
                             public ::testing::WithParamInterface<OutsideChange> {};

// The first listing makes the index kept in memory. The file then changes without a library
// command, and both the next listing and the next save must build on "b", so the saved file holds
// "b" then "c" and never "a".
TEST_P(LibraryOutsideChange, IsReadByTheNextListingAndSave) {
  const OutsideChange& c = GetParam();
  ASSERT_TRUE(save(json::object(), summary_of("a")).ok());
  ASSERT_EQ(answer_text(list()), write_summary_list({summary_of("a")}, kCompact)) << c.label;
  // Same length as the index the save wrote, so only the file's identity or times tell.
  const std::string outside = write_summary_list({summary_of("b")}, kPretty);
  ASSERT_EQ(outside.size(), read_file(index).size());
  c.change(index, outside);

  EXPECT_EQ(answer_text(list()), write_summary_list({summary_of("b")}, kCompact)) << c.label;
  ASSERT_TRUE(save(json::object(), summary_of("c")).ok()) << c.label;
  EXPECT_EQ(read_file(index), write_summary_list({summary_of("b"), summary_of("c")}, kPretty))
      << c.label;
}

// The two cases change the file in different ways: a rename over the index gives it a new file,
// while an in-place rewrite keeps the file but sets an older time. Both keep the size the same.
// Names are "case0" and "case1" because the labels contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryOutsideChange,
    ::testing::Values(OutsideChange{"replaced by a new file",
                                    [](const fs::path& index, const std::string& bytes) {
                                      // The file is written in the index's own folder, so the
                                      // rename replaces the index within one file system.
                                      const fs::path fresh = index.parent_path() / "fresh.json";
                                      write_file(fresh, bytes);
                                      fs::rename(fresh, index);
                                    }},
                      OutsideChange{"rewritten in place with an old time",
                                    [](const fs::path& index, const std::string& bytes) {
                                      write_file(index, bytes);
                                      set_old_mtime(index);
                                    }}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A missing index lists as an empty array, not as an error and not as the kept "a".
TEST_F(LibraryTest, ARemovedIndexListsAsEmpty) {
  ASSERT_TRUE(save(json::object(), summary_of("a")).ok());
  ASSERT_EQ(answer_text(list()), write_summary_list({summary_of("a")}, kCompact));
  fs::remove(index);
  EXPECT_EQ(answer_text(list()), "[]");
}

// Saving "b" fails because its character file's path is a folder. The listing still shows "a"
// alone, and the next save writes "a" and "c" with no "b", so the failed put did not stay in the
// kept index.
TEST_F(LibraryTest, AFailedSaveLeavesTheKeptIndexAsTheFileIs) {
  ASSERT_TRUE(save(json::object(), summary_of("a")).ok());
  fs::create_directories(character_file("b"));
  EXPECT_EQ(answer_text(save(json::object(), summary_of("b"))), "error: Is a directory");
  EXPECT_EQ(answer_text(list()), write_summary_list({summary_of("a")}, kCompact));
  ASSERT_TRUE(save(json::object(), summary_of("c")).ok());
  EXPECT_EQ(read_file(index), write_summary_list({summary_of("a"), summary_of("c")}, kPretty));
}

// A broken index fails the listing with the parse fault and its position. Once valid text is
// written, the next listing reads the file again instead of repeating the fault.
TEST_F(LibraryTest, AnIndexThatStopsParsingFailsTheListingUntilItIsMended) {
  ASSERT_TRUE(save(json::object(), summary_of("a")).ok());
  write_file(index, "[");
  EXPECT_EQ(answer_text(list()), "error: EOF while parsing a list at line 1 column 1");
  write_file(index, write_summary_list({summary_of("b")}, kPretty));
  EXPECT_EQ(answer_text(list()), write_summary_list({summary_of("b")}, kCompact));
}

}  // namespace
}  // namespace mg::host::testing
