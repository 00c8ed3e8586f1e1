// The four library commands on a per-user profile in a scratch folder.

#include <gtest/gtest.h>

#include "host/library/library_files.h"
#include "host/library/summary_writer.h"
#include "tests/host/library/library_fixture.h"
#include "tests/host/library/write_summary_list.h"

namespace mg::host::testing {
namespace {

using nlohmann::json;

// The error message every command answers for an id that cannot serve as a file name.
constexpr const char* kBadId = "the character id is not a plain file name";

// The compact object form that the listing answers for summary_of("a"), as the fresh-save test
// shows.
const char* kEntryA = R"({"id":"a","name":"Kes","metatype":"Elf","archetype":"Face",)"
                      R"("last_modified":"2026-01-02T03:04:05.678Z","file_path":""})";

// The pretty index text for a list, used to compare whole index files byte for byte.
std::string index_of(const LibraryList& list) { return write_summary_list(list, kPretty); }

// A character file is written pretty, with two-space indents, keys sorted by byte (uppercase
// first) at every depth, no trailing newline, and 6.0 keeping its fraction.
TEST_F(LibraryTest, AFreshSaveWritesBothFilesExactlyAndTheListingAnswersCompact) {
  const json character = json::parse(
      R"({"meta":{"name":"Kes","archetype":"Face"},"id":"a","karma":{"total":50,"spent":0,
          "karma_to_nuyen":0},"attributes":{},"gear":[],"B":6.0})");
  const auto saved = save(character, summary_of("a"));
  ASSERT_EQ(answer_text(saved), "null");

  EXPECT_EQ(read_file(character_file("a")),
            "{\n"
            "  \"B\": 6.0,\n"
            "  \"attributes\": {},\n"
            "  \"gear\": [],\n"
            "  \"id\": \"a\",\n"
            "  \"karma\": {\n"
            "    \"karma_to_nuyen\": 0,\n"
            "    \"spent\": 0,\n"
            "    \"total\": 50\n"
            "  },\n"
            "  \"meta\": {\n"
            "    \"archetype\": \"Face\",\n"
            "    \"name\": \"Kes\"\n"
            "  }\n"
            "}");
  // The index keeps its own field order, id first and file_path last, rather than sorted keys.
  EXPECT_EQ(read_file(index),
            "[\n"
            "  {\n"
            "    \"id\": \"a\",\n"
            "    \"name\": \"Kes\",\n"
            "    \"metatype\": \"Elf\",\n"
            "    \"archetype\": \"Face\",\n"
            "    \"last_modified\": \"2026-01-02T03:04:05.678Z\",\n"
            "    \"file_path\": \"\"\n"
            "  }\n"
            "]");
  // No temporary file is left beside either.
  EXPECT_EQ(tree(dir),
            (std::vector<std::string>{"characters", "characters/a.mgchar", "library.json"}));
  // The listing answers the same entries compact, on one line.
  EXPECT_EQ(answer_text(list()), std::string("[") + kEntryA + "]");
}

// Saving "a" again rewrites its entry at its old position 0; a new id is appended after every
// existing entry.
TEST_F(LibraryTest, SavingAgainReplacesTheEntryInPlaceAndANewOneComesLast) {
  ASSERT_TRUE(save(json{{"v", 1}}, summary_of("a")).ok());
  ASSERT_TRUE(save(json{{"v", 1}}, summary_of("b")).ok());
  ASSERT_TRUE(save(json{{"v", 2}}, summary_of("a", "Kes the Second")).ok());
  ASSERT_TRUE(save(json{{"v", 1}}, summary_of("c")).ok());

  EXPECT_EQ(read_file(index),
            index_of({summary_of("a", "Kes the Second"), summary_of("b"), summary_of("c")}));
  EXPECT_EQ(read_file(character_file("a")), "{\n  \"v\": 2\n}");
  EXPECT_EQ(tree(dir / "characters"),
            (std::vector<std::string>{"a.mgchar", "b.mgchar", "c.mgchar"}));
}

// The file name comes from the summary's id, not from any id inside the document, and null or an
// array is stored as readily as an object.
TEST_F(LibraryTest, TheFileIsNamedAfterTheSummaryIdAndAnyValueIsStored) {
  ASSERT_TRUE(save(json{{"id", "other"}}, summary_of("x")).ok());
  ASSERT_TRUE(save(nullptr, summary_of("n")).ok());
  ASSERT_TRUE(save(json::parse(R"([1,"two",[]])"), summary_of("arr")).ok());
  EXPECT_EQ(read_file(character_file("x")), "{\n  \"id\": \"other\"\n}");
  EXPECT_FALSE(fs::exists(character_file("other")));
  EXPECT_EQ(read_file(character_file("n")), "null");
  EXPECT_EQ(read_file(character_file("arr")), "[\n  1,\n  \"two\",\n  []\n]");
  EXPECT_EQ(read_file(index), index_of({summary_of("x"), summary_of("n"), summary_of("arr")}));
}

TEST_F(LibraryTest, ListingWithoutADataFolderAnswersEmptyAndCreatesNothing) {
  EXPECT_EQ(answer_text(list()), "[]");
  EXPECT_FALSE(fs::exists(scratch.path() / "data"));
}

// An entry may be stored as an array of six strings in field order; the listing answers it in
// object form and keeps file order and duplicates.
TEST_F(LibraryTest, ListingAnswersTheFileOrderWithDuplicatesAndEveryEntryInObjectForm) {
  write_file(index,
             std::string("[[\"b\",\"\",\"\",\"\",\"\",\"\"],") + kEntryA + "," + kEntryA + "]\n");
  EXPECT_EQ(answer_text(list()),
            std::string(R"([{"id":"b","name":"","metatype":"","archetype":"","last_modified":"",)"
                        R"("file_path":""},)") +
                kEntryA + "," + kEntryA + "]");
}

// With two entries for "a", a save replaces only the first; a delete drops every entry with the id
// and removes the file.
TEST_F(LibraryTest, DuplicateIdsSaveReplacesTheFirstAndDeleteDropsAll) {
  write_file(index,
             index_of({summary_of("a", "first"), summary_of("b"), summary_of("a", "second")}));
  ASSERT_TRUE(save(json::object(), summary_of("a", "new")).ok());
  EXPECT_EQ(read_file(index),
            index_of({summary_of("a", "new"), summary_of("b"), summary_of("a", "second")}));

  ASSERT_EQ(answer_text(remove("a")), "null");
  EXPECT_EQ(read_file(index), index_of({summary_of("b")}));
  EXPECT_FALSE(fs::exists(character_file("a")));
}

// Deleting an unknown id succeeds; on a fresh profile it writes an empty index "[]", and otherwise
// leaves the index and every other file as they were.
TEST_F(LibraryTest, DeleteOfAnIdTheLibraryDoesNotHoldAnswersNullAndWritesTheIndex) {
  EXPECT_EQ(answer_text(remove("nobody")), "null");
  EXPECT_EQ(read_file(index), "[]") << "a fresh profile gets an empty index";
  EXPECT_EQ(tree(dir), std::vector<std::string>{"library.json"});

  write_file(index, index_of({summary_of("a")}));
  write_file(character_file("a"), "{}");
  EXPECT_EQ(answer_text(remove("nobody")), "null");
  EXPECT_EQ(read_file(index), index_of({summary_of("a")}));
  EXPECT_EQ(read_file(character_file("a")), "{}");
}

// An index written by another program may hold a UUID in another text form than the page's
// lower-case hyphenated one, with the file named after the form stored.
TEST_F(LibraryTest, AnIdStoredInAnotherFormIsLoadedSavedAndDeletedByThePagesForm) {
  // The stored forms are braced upper case, bare upper case and unhyphenated lower case; each must
  // resolve to the page's lower-case hyphenated id.
  const std::string page_id = "0a1b2c3d-4e5f-4061-8728-394a5b6c7d8e";
  const std::string stored_forms[] = {"{0A1B2C3D-4E5F-4061-8728-394A5B6C7D8E}",
                                      "0A1B2C3D-4E5F-4061-8728-394A5B6C7D8E",
                                      "0a1b2c3d4e5f40618728394a5b6c7d8e"};
  for (const std::string& stored : stored_forms) {
    SCOPED_TRACE(stored);
    fs::remove_all(dir);
    write_file(index, index_of({summary_of("b"), summary_of(stored), summary_of("c")}));
    write_file(character_file(stored), R"({"v":1})");
    EXPECT_EQ(answer_text(load(page_id)), R"({"v":1})");

    // A save puts the entry in place under the page's form, and the file under the old one goes.
    ASSERT_EQ(answer_text(save(json{{"v", 2}}, summary_of(page_id, "Kes again"))), "null");
    EXPECT_EQ(read_file(index),
              index_of({summary_of("b"), summary_of(page_id, "Kes again"), summary_of("c")}));
    EXPECT_EQ(tree(dir / "characters"), std::vector<std::string>{page_id + ".mgchar"});

    write_file(index, index_of({summary_of("b"), summary_of(stored), summary_of("c")}));
    write_file(character_file(stored), R"({"v":1})");
    ASSERT_EQ(answer_text(remove(page_id)), "null");
    EXPECT_EQ(read_file(index), index_of({summary_of("b"), summary_of("c")}));
    EXPECT_TRUE(tree(dir / "characters").empty());
  }
}

// The next start settles only what a journal of a change names: files put there by hand stay,
// even one named like a file set aside.
TEST_F(LibraryTest, SettlingAtTheFirstRoutineLeavesFilesPutThereByHand) {
  // The index lists nothing, yet listing neither adds the loose files to it nor removes any of
  // them, including the one named like a set-aside copy.
  const std::vector<std::string> by_hand = {
      "characters",           "characters/a.mgchar",        "characters/a.mgchar.aB3xY9.old",
      "characters/notes.txt", "characters/unlisted.mgchar", "library.json"};
  for (const std::string& name : by_hand) {
    if (name != "characters") write_file(dir / name, name == "library.json" ? "[]" : "{}");
  }
  EXPECT_EQ(answer_text(list()), "[]");
  EXPECT_EQ(tree(dir), by_hand);
}

// "urn:uuid:" holds a colon, so it names no file, yet an entry holding it can be removed.
TEST_F(LibraryTest, DeleteOfAnEntryWhoseFileIsMissingInAnyFormRemovesTheEntry) {
  // Both entries are forms of the same UUID, so one delete by the page's form removes both and
  // leaves "[]".
  write_file(index, index_of({summary_of("{0A1B2C3D-4E5F-4061-8728-394A5B6C7D8E}"),
                              summary_of("urn:uuid:0a1b2c3d-4e5f-4061-8728-394a5b6c7d8e")}));
  ASSERT_EQ(answer_text(remove("0a1b2c3d-4e5f-4061-8728-394a5b6c7d8e")), "null");
  EXPECT_EQ(read_file(index), "[]");
}

TEST_F(LibraryTest, DeleteOfAFileWhoseMetadataCannotBeReadFailsAndLeavesTheIndex) {
  // A link to itself: its metadata cannot be read, yet something holds the name.
  fs::create_directories(dir / "characters");
  // The link points at its own name, so reading its metadata fails with a symlink-loop error; the
  // delete stops there and leaves the link and the index as they were.
  fs::create_symlink("a.mgchar", character_file("a"));
  const std::string before = index_of({summary_of("a")});
  write_file(index, before);
  EXPECT_EQ(answer_text(remove("a")), "error: Too many levels of symbolic links");
  EXPECT_EQ(read_file(index), before);
  EXPECT_TRUE(fs::is_symlink(character_file("a")));
}

// A file without an entry is still deleted, with the index untouched; an entry without a file is
// still dropped from the index.
TEST_F(LibraryTest, DeleteOfAFileWithoutEntryOrAnEntryWithoutFile) {
  write_file(character_file("loose"), "{}");
  write_file(index, index_of({summary_of("a"), summary_of("ghost")}));
  ASSERT_TRUE(remove("loose").ok());
  EXPECT_FALSE(fs::exists(character_file("loose")));
  EXPECT_EQ(read_file(index), index_of({summary_of("a"), summary_of("ghost")}));
  ASSERT_TRUE(remove("ghost").ok());
  EXPECT_EQ(read_file(index), index_of({summary_of("a")}));
}

TEST_F(LibraryTest, DeleteFailsOnAFolderNamedLikeTheFileAndLeavesTheIndex) {
  fs::create_directories(character_file("a"));
  const std::string before = index_of({summary_of("a")});
  write_file(index, before);
  EXPECT_EQ(answer_text(remove("a")), "error: Is a directory");
  EXPECT_TRUE(fs::is_directory(character_file("a")));
  EXPECT_EQ(read_file(index), before);
}

// The failed character write leaves no temporary file beside the folder, and the index is never
// created because the character file fails first.
TEST_F(LibraryTest, SaveOverAFolderFailsAndLeavesNoTemporaryFile) {
  fs::create_directories(character_file("a") / "inside");
  EXPECT_EQ(answer_text(save(json::object(), summary_of("a"))), "error: Is a directory");
  EXPECT_EQ(tree(dir / "characters"), (std::vector<std::string>{"a.mgchar", "a.mgchar/inside"}));
  EXPECT_FALSE(fs::exists(index));
}

// When characters is a regular file, saving fails with the not-a-directory message and creates
// nothing else.
TEST_F(LibraryTest, SaveFailsWhenCharactersIsAFile) {
  write_file(dir / "characters", "not a folder");
  const auto saved = save(json::object(), summary_of("a"));
  ASSERT_FALSE(saved.ok());
  EXPECT_EQ(saved.error(), std::make_error_code(std::errc::not_a_directory).message());
  EXPECT_EQ(tree(dir), std::vector<std::string>{"characters"});
}

// One broken index: a label for failure output, its raw bytes, and the exact error text every
// command must answer.
struct BrokenIndex {
  const char* label;
  std::string bytes;
  const char* error;
};

class LibraryBrokenIndex : public LibraryTest, public ::testing::WithParamInterface<BrokenIndex> {};

// List, save and delete all refuse with the same parse error, and neither a new nor an existing
// character file is created or changed.
TEST_P(LibraryBrokenIndex, ListSaveAndDeleteFailAndLeaveTheFolderAsItWas) {
  const BrokenIndex& c = GetParam();
  write_file(index, c.bytes);
  const std::string refused = std::string("error: ") + c.error;

  EXPECT_EQ(answer_text(list()), refused) << c.label;
  // The index is checked before any character file is touched: a refusal changes nothing.
  EXPECT_EQ(answer_text(save(json::object(), summary_of("new"))), refused) << c.label;
  EXPECT_EQ(tree(dir), std::vector<std::string>{"library.json"}) << c.label;
  write_file(character_file("old"), "{}");
  EXPECT_EQ(answer_text(save(json{{"v", 2}}, summary_of("old"))), refused) << c.label;
  EXPECT_EQ(answer_text(remove("old")), refused) << c.label;
  EXPECT_EQ(read_file(character_file("old")), "{}") << c.label;
  EXPECT_EQ(read_file(index), c.bytes) << c.label;
  EXPECT_EQ(tree(dir),
            (std::vector<std::string>{"characters", "characters/old.mgchar", "library.json"}))
      << c.label;
}

// Covered: empty content, a leading byte-order mark, truncated JSON, text after the array, and a
// string that is not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryBrokenIndex,
    ::testing::Values(
        BrokenIndex{"zero bytes", "", "EOF while parsing a value at line 1 column 0"},
        BrokenIndex{"byte-order mark", "\xEF\xBB\xBF[]", "the file starts with a byte order mark"},
        BrokenIndex{"malformed", "[{\"id\": \"a\",",
                    "EOF while parsing an object at line 1 column 12"},
        BrokenIndex{"text after the array", "[]\n]", "trailing characters at line 2 column 1"},
        BrokenIndex{"not valid UTF-8", "[[\"\xFF\",\"\",\"\",\"\",\"\",\"\"]]",
                    "Invalid or incomplete multibyte or wide character"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Whitespace after the array, including tabs and carriage returns, does not count as trailing
// characters.
TEST_F(LibraryTest, TrailingWhitespaceAfterTheIndexIsAccepted) {
  write_file(index, index_of({summary_of("a")}) + "\n \t\r\n");
  EXPECT_EQ(answer_text(list()), write_summary_list({summary_of("a")}, kCompact));
}

class LibraryBadId : public LibraryTest, public ::testing::WithParamInterface<std::string> {};

// With no index present, load and remove refuse before creating the data folder. With an index
// present, save and remove refuse and leave exactly the folder chain and the index as they were.
TEST_P(LibraryBadId, IsRefusedBeforeAnyFileIsTouched) {
  const std::string& id = GetParam();
  EXPECT_EQ(answer_text(load(id)), std::string("error: ") + kBadId);
  EXPECT_EQ(answer_text(remove(id)), std::string("error: ") + kBadId);
  EXPECT_FALSE(fs::exists(scratch.path() / "data"));

  const std::string before = index_of({summary_of("a")});
  write_file(index, before);
  EXPECT_EQ(answer_text(save(json::object(), summary_of(id))), std::string("error: ") + kBadId);
  EXPECT_EQ(answer_text(remove(id)), std::string("error: ") + kBadId);
  EXPECT_EQ(tree(scratch.path()),
            (std::vector<std::string>{"data", "data/app.marrowgate.test",
                                      "data/app.marrowgate.test/marrowgate",
                                      "data/app.marrowgate.test/marrowgate/library.json"}));
  EXPECT_EQ(read_file(index), before);
}

// The id with an embedded NUL is built with an explicit length of 3, because a plain literal would
// end at the NUL and become "a".
INSTANTIATE_TEST_SUITE_P(Ids, LibraryBadId,
                         ::testing::Values("", ".", "..", "a/b", "a\\b", "a:b", "../library",
                                           std::string("a\0b", 3), "tab\there", "\x1f"),
                         [](const auto& info) { return "id" + std::to_string(info.index); });

// Unlike load and remove, save creates the library folder before it checks the id, so an empty
// folder remains after the refusal.
TEST_F(LibraryTest, SaveWithABadIdStillCreatesTheDataFolderFirst) {
  EXPECT_EQ(answer_text(save(json::object(), summary_of("a/b"))), std::string("error: ") + kBadId);
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_TRUE(tree(dir).empty());
}

// Load answers compact: whitespace dropped and keys sorted at every depth, as in
// {"z":[{"b":1,"a":2}]} answering {"a":2,"b":1} inside. A top-level string is answered as well.
TEST_F(LibraryTest, LoadAnswersTheDocumentCompactWithSortedKeys) {
  write_file(character_file("a"), "{\n  \"z\": [ {\"b\": 1, \"a\": 2} ],\n  \"A\": null\n}\n");
  EXPECT_EQ(answer_text(load("a")), R"({"A":null,"z":[{"a":2,"b":1}]})");
  write_file(character_file("s"), R"("just a string")");
  EXPECT_EQ(answer_text(load("s")), R"("just a string")");
}

// Load reads only the character file: a listed id without a file fails, and an unlisted file
// loads.
TEST_F(LibraryTest, LoadIgnoresTheIndex) {
  write_file(index, index_of({summary_of("listed")}));
  EXPECT_EQ(answer_text(load("listed")), "error: No such file or directory");
  write_file(character_file("unlisted"), "42");
  EXPECT_EQ(answer_text(load("unlisted")), "42");
}

// Each of these is refused on load with the reader's own message: content that is not UTF-8, a
// byte-order mark, or more than one JSON value.
TEST_F(LibraryTest, LoadFailsOnContentThatIsNotUtf8OrNotOneJsonValue) {
  write_file(character_file("latin1"), "{\"name\": \"K\xE9s\"}");
  EXPECT_EQ(answer_text(load("latin1")),
            "error: Invalid or incomplete multibyte or wide character");
  write_file(character_file("bom"), "\xEF\xBB\xBF{}");
  EXPECT_EQ(answer_text(load("bom")), "error: the file starts with a byte order mark");
  write_file(character_file("two"), "{} {}");
  EXPECT_EQ(answer_text(load("two")), "error: trailing characters at line 1 column 4");
}

// 6.0 stays a float and the largest 64-bit unsigned value stays exact; 1e+300 is answered as
// 1e300. Control characters stay escaped, while non-ASCII text stays raw UTF-8.
TEST_F(LibraryTest, NumberKindsAndEscapesSurviveSaveAndLoad) {
  const std::string text =
      R"({"float":6.0,"int":6,"neg":-7,"big":18446744073709551615,"tenth":0.1,"e":1e+300,)"
      R"("s":"\"q\" \\ / \b\f\n\r\t\u0001 é 😀"})";
  ASSERT_TRUE(save(json::parse(text), summary_of("n")).ok());
  const std::string file = read_file(character_file("n"));
  EXPECT_NE(file.find("\"float\": 6.0,"), std::string::npos) << file;
  EXPECT_NE(file.find("\"int\": 6,"), std::string::npos) << file;
  EXPECT_NE(file.find(R"("s": "\"q\" \\ / \b\f\n\r\t\u0001 é 😀")"), std::string::npos) << file;
  EXPECT_EQ(answer_text(load("n")),
            R"({"big":18446744073709551615,"e":1e300,"float":6.0,"int":6,"neg":-7,)"
            R"("s":"\"q\" \\ / \b\f\n\r\t\u0001 é 😀","tenth":0.1})");
}

// 127 nested arrays load, and 128 fail at column 128, the bracket that crosses the limit.
TEST_F(LibraryTest, CharacterFilesNestAtMost127Levels) {
  const auto nested = [](int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
  };
  write_file(character_file("deep"), nested(127));
  EXPECT_EQ(answer_text(load("deep")), nested(127));
  write_file(character_file("deeper"), nested(128));
  EXPECT_EQ(answer_text(load("deeper")), "error: recursion limit exceeded at line 1 column 128");
}

// All four commands answer the path service's error text unchanged and create no data folder.
TEST_F(LibraryTest, EveryCommandAnswersThePathServiceFailure) {
  app.paths.answer = Error{"no roaming folder"};
  EXPECT_EQ(answer_text(list()), "error: no roaming folder");
  EXPECT_EQ(answer_text(load("a")), "error: no roaming folder");
  EXPECT_EQ(answer_text(save(json::object(), summary_of("a"))), "error: no roaming folder");
  EXPECT_EQ(answer_text(remove("a")), "error: no roaming folder");
  EXPECT_FALSE(fs::exists(scratch.path() / "data"));
}

// library_dir, character_file_path and read_library only compute paths or read: on a missing
// folder read_library answers an empty list, and nothing is created.
TEST_F(LibraryTest, TheRoutinesResolveTheFolderAndPathsWithoutTouchingTheDisk) {
  const auto resolved = library_dir(app.handle);
  ASSERT_TRUE(resolved.ok());
  EXPECT_EQ(*resolved, dir);
  const auto path = character_file_path(dir, "7d1f-x");
  ASSERT_TRUE(path.ok());
  EXPECT_EQ(*path, dir / "characters" / "7d1f-x.mgchar");
  const auto list = read_library(dir);
  ASSERT_TRUE(list.ok());
  EXPECT_TRUE(list->empty());
  EXPECT_FALSE(fs::exists(scratch.path() / "data"));
}

}  // namespace
}  // namespace mg::host::testing
