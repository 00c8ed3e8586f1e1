// The temporary files beside library files: names that fit the folder's limit, and the sweep of
// those a crash left behind.

#include "host/files/temporary_files.h"

#include <gtest/gtest.h>
#include <limits.h>

#include "host/files/file_write.h"
#include "host/json/reader.h"
#include "host/library/summary_writer.h"
#include "tests/host/library/library_fixture.h"
#include "tests/host/library/write_summary_list.h"

namespace mg::host::testing {
namespace {

using nlohmann::json;

TEST(TemporaryNames, TheStemIsFoundOnlyInTheShapeAReplacementWrites) {
  struct Case {
    std::string_view name;
    std::string_view stem;
  };
  const Case cases[] = {
      {"library.json.aB3xY9.tmp", "library.json"},
      {"7d1f.mgchar.000000.tmp", "7d1f.mgchar"},
      {"x.zzzzzz.tmp", "x"},
      {"7d1f.mgchar", ""},
      {"library.json", ""},
      {".aB3xY9.tmp", ""},           // nothing before the random part
      {"a.mgchar.aB3xY.tmp", ""},    // five random characters
      {"a.mgchar.aB3xY99.tmp", ""},  // seven, so no dot before the six
      {"a.mgchar.aB_xY9.tmp", ""},   // not a letter or digit
      {"a.mgchar.aB3xY9.TMP", ""},
      {"a.mgchar.aB3xY9.tmp.mgchar", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(temporary_name_stem(c.name), c.stem) << c.name;
}

TEST(TemporaryNames, AMarkedNameCarriesItsMarkAndNoOtherMarksStem) {
  const std::string aside = random_marked_name("/tmp/7d1f.mgchar", "old");
  EXPECT_EQ(marked_name_stem(fs::path(aside).filename().native(), "old"), "7d1f.mgchar") << aside;
  EXPECT_EQ(temporary_name_stem(fs::path(aside).filename().native()), "") << aside;
  EXPECT_NE(random_marked_name("/tmp/7d1f.mgchar", "old"), aside) << "the six are chosen anew";
  EXPECT_EQ(marked_name_stem("library.json.aB3xY9.jnl", "jnl"), "library.json");
  EXPECT_EQ(marked_name_stem("library.json.aB3xY9xjnl", "jnl"), "");
  EXPECT_EQ(marked_name_stem("library.json.aB3xY9.jnl", "old"), "");
}

TEST(TemporaryNames, TheTemplateFitsTheNameLimitAndNeverCutsACharacter) {
  const fs::path folder = "/tmp";
  struct Case {
    std::string name;
    std::string stem;
  };
  const std::string long_ascii(NAME_MAX, 'a');
  const std::string long_accented = std::string(3, 'x') + [] {
    std::string s;
    for (int i = 0; i < 126; ++i) s += "\xC3\xA9";  // "é", two bytes
    return s;
  }();
  const Case cases[] = {
      {"library.json", "library.json"},
      {std::string(244, 'a'), std::string(244, 'a')},
      {long_ascii, std::string(NAME_MAX - 11, 'a')},
      // 255 bytes; 244 would end inside an "é", so the cut comes one byte earlier.
      {long_accented, long_accented.substr(0, 243)},
  };
  for (const Case& c : cases) {
    const std::string name = fs::path(temporary_name_template(folder / c.name)).filename();
    EXPECT_EQ(name, c.stem + ".XXXXXX.tmp") << c.name.size();
    EXPECT_LE(name.size(), static_cast<std::size_t>(NAME_MAX)) << c.name.size();
    EXPECT_TRUE(mg::host::json::is_valid_utf8(name)) << c.name.size();
  }
}

TEST_F(LibraryTest, IdsUpToTheLongestLegalFileNameAreSavedLoadedAndDeleted) {
  // "<id>.mgchar" is a legal name up to 248 bytes of id; the temporary name must fit as well.
  const std::size_t longest = NAME_MAX - std::string_view(".mgchar").size();
  for (const std::size_t length : {std::size_t{238}, std::size_t{244}, longest}) {
    const std::string id(length, 'k');
    ASSERT_EQ(answer_text(save(json{{"n", length}}, summary_of(id))), "null") << length;
    EXPECT_EQ(answer_text(load(id)), R"({"n":)" + std::to_string(length) + "}") << length;
    EXPECT_EQ(tree(dir / "characters"), std::vector<std::string>{id + ".mgchar"}) << length;
    ASSERT_EQ(answer_text(remove(id)), "null") << length;
  }
  // One byte more and the character file's own name is too long.
  EXPECT_EQ(answer_text(save(json::object(), summary_of(std::string(longest + 1, 'k')))),
            "error: File name too long");
  EXPECT_TRUE(tree(dir / "characters").empty());
  EXPECT_EQ(read_file(index), "[]");
}

// Files a crash left in a profile, and files the sweep must leave.
class StaleTemporaries : public LibraryTest {
 protected:
  void SetUp() override {
    for (const fs::path& file : stale) write_file(file, "half");
    for (const fs::path& file : kept) write_file(file, "{}");
    fs::create_directories(dir / "characters" / "folder.abcdef.tmp");
    fs::create_symlink(outside, dir / "characters" / "link.mgchar.abcdef.tmp");
    write_file(outside, "not ours");
  }

  void expect_swept(std::string_view label) {
    for (const fs::path& file : stale) EXPECT_FALSE(fs::exists(file)) << label << ": " << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << label << ": " << file;
    EXPECT_TRUE(fs::is_directory(dir / "characters" / "folder.abcdef.tmp")) << label;
    EXPECT_TRUE(fs::is_symlink(dir / "characters" / "link.mgchar.abcdef.tmp")) << label;
    EXPECT_EQ(read_file(outside), "not ours") << label;
  }

  const std::string long_id = std::string(248, 'z');
  const std::vector<fs::path> stale = {
      dir / "library.json.aB3xY9.tmp",
      dir / "characters" / "a.mgchar.Qw12eR.tmp",
      dir / "characters" / (long_id.substr(0, 244) + ".000000.tmp"),
  };
  const std::vector<fs::path> kept = {
      dir / "characters" / "a.mgchar",
      dir / "characters" / "b.mgchar",
      dir / "characters" / "notes.txt",
      dir / "characters" / "b.mgchar.tmp",
      dir / "characters" / "short.txt.abcdef.tmp",  // neither a character file's nor cut
      dir / "other.json.aB3xY9.tmp",                // not the index's temporary file
      dir / "notes.txt",
  };
  const fs::path outside = scratch.path() / "outside.txt";
};

TEST_F(StaleTemporaries, TheFirstCommandOnTheProfileRemovesThemAndOnlyThem) {
  ASSERT_EQ(answer_text(list()), "[]");
  expect_swept("listing");
}

TEST_F(StaleTemporaries, ALoadAsFirstCommandSweepsToo) {
  ASSERT_EQ(answer_text(load("a")), "{}");
  expect_swept("load");
}

TEST_F(StaleTemporaries, ASaveAsFirstCommandSweepsAndLeavesItsOwnFilesOnly) {
  ASSERT_EQ(answer_text(save(json::object(), summary_of("c"))), "null");
  expect_swept("save");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir / "characters")) {
    names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.mgchar", "b.mgchar", "b.mgchar.tmp", "c.mgchar",
                                             "folder.abcdef.tmp", "link.mgchar.abcdef.tmp",
                                             "notes.txt", "short.txt.abcdef.tmp"}));
}

TEST_F(StaleTemporaries, ADeleteAsFirstCommandSweepsAndLaterOnesLeaveANewTemporaryFileAlone) {
  write_file(dir / "characters" / "gone.mgchar", "{}");  // a delete that finds nothing fails
  ASSERT_EQ(answer_text(remove("gone")), "null");
  expect_swept("delete");
  // Another replacement under way would own this one; only the first touch sweeps.
  const fs::path in_flight = dir / "characters" / "b.mgchar.Zx98Cv.tmp";
  write_file(in_flight, "being written");
  ASSERT_EQ(answer_text(save(json::object(), summary_of("c"))), "null");
  ASSERT_EQ(answer_text(list()), write_summary_list({summary_of("c")}, kCompact));
  EXPECT_EQ(read_file(in_flight), "being written");
}

}  // namespace
}  // namespace mg::host::testing
