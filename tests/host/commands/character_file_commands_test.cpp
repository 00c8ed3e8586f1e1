// Importing and exporting one character file through a scripted dialog.

#include <gtest/gtest.h>

#include "host/library/summary_writer.h"
#include "tests/host/library/library_fixture.h"
#include "tests/host/library/write_summary_list.h"

namespace mg::host::testing {
namespace {

using nlohmann::json;

// The filters of one dialog as "label: ext ext; ...".
std::string describe(const std::vector<FileFilter>& filters) {
  std::string text;
  for (const FileFilter& filter : filters) {
    text += filter.label + ":";
    for (const std::string& extension : filter.extensions) text += " " + extension;
    text += ";";
  }
  return text;
}

// Drives the command functions through a fake app whose scripted dialogs record the filters,
// proposed names and questions shown; picked is the file the dialog returns.
class CharacterFileTest : public LibraryTest {
 protected:
  Result<Reply> import_file() { return import_character_file(app.handle, {}); }
  Result<Reply> export_file(const json& character, std::string default_name) {
    return export_character_file(app.handle, {character, std::move(default_name)});
  }
  // A filled optional means that path was picked; an empty optional means cancel, an Error a
  // failed dialog.
  void choose(const fs::path& path) { app.dialogs.answer = std::optional(path); }

  fs::path picked = scratch.path() / "picked.mgchar";
};

// With no answer scripted the dialog counts as cancelled, answered with JSON null; import offers
// one filter with both extensions and proposes no name.
TEST_F(CharacterFileTest, ImportCancelledAnswersNullWithOneFilter) {
  EXPECT_EQ(answer_text(import_file()), "null");
  ASSERT_EQ(app.dialogs.filters_seen.size(), 1u);
  EXPECT_EQ(describe(app.dialogs.filters_seen[0]), "Marrowgate Character: mgchar json;");
  EXPECT_TRUE(app.dialogs.proposed_names_seen.empty());
}

struct ImportCase {
  const char* label;
  std::string content;
  const char* answer;  // the compact answer, or "error: ..."
};

class ImportCharacterFile : public CharacterFileTest,
                            public ::testing::WithParamInterface<ImportCase> {};

// The answer is the file's value re-serialized compactly with sorted keys, so spacing and key
// order in the file do not matter; any JSON value is accepted, not only objects.
TEST_P(ImportCharacterFile, AnswersTheParsedValueOrTheFault) {
  const ImportCase& c = GetParam();
  write_file(picked, c.content);
  choose(picked);
  EXPECT_EQ(answer_text(import_file()), c.answer) << c.label;
  // The library is never touched.
  EXPECT_EQ(tree(scratch.path()), std::vector<std::string>{"picked.mgchar"}) << c.label;
}

// Faults are answered as "error: " plus the parser's or system's text, covering a byte-order mark,
// a second value and bytes that are not UTF-8. Names use the index because labels hold spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportCharacterFile,
    ::testing::Values(
        ImportCase{
            "document, keys sorted, compact",
            "{\n  \"meta\": {\"name\": \"Kes\", \"archetype\": \"Face\"},\n  \"id\": 1\n}\n\n",
            R"({"id":1,"meta":{"archetype":"Face","name":"Kes"}})"},
        ImportCase{"a string", R"("only a string")", R"("only a string")"},
        ImportCase{"an array", "[1, 2.0, \"x\"]", R"([1,2.0,"x"])"},
        ImportCase{"a number", "42", "42"}, ImportCase{"null", "null", "null"},
        ImportCase{"no character at all", R"({"priorities":"none"})", R"({"priorities":"none"})"},
        ImportCase{"empty file", "", "error: EOF while parsing a value at line 1 column 0"},
        ImportCase{"byte-order mark", "\xEF\xBB\xBF{}",
                   "error: the file starts with a byte order mark"},
        ImportCase{"two values", "{} []", "error: trailing characters at line 1 column 4"},
        ImportCase{"UTF-16 with its byte-order mark", std::string("\xFF\xFE{\0}\0", 6),
                   "error: Invalid or incomplete multibyte or wide character"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A dialog failure is passed on unchanged; a chosen file that does not exist gives the system's
// text for its error code.
TEST_F(CharacterFileTest, ImportFailsWithTheDialogsOrTheSystemsDescription) {
  app.dialogs.answer = Error{"the location is no local file"};
  EXPECT_EQ(answer_text(import_file()), "error: the location is no local file");
  choose(scratch.path() / "gone.json");
  EXPECT_EQ(answer_text(import_file()), "error: No such file or directory");
}

// The library as the files hold it: the index and every character file, byte for byte.
std::vector<std::string> library_bytes(const fs::path& dir) {
  std::vector<std::string> bytes;
  for (const std::string& name : tree(dir)) {
    // Folders appear with empty content, so comparisons cover every path and each file's exact
    // bytes.
    bytes.push_back(name + "=" + (fs::is_regular_file(dir / name) ? read_file(dir / name) : ""));
  }
  return bytes;
}

// Library and file share id a but differ in v, so importing would replace a different stored
// version.
TEST_F(CharacterFileTest, ImportOverAStoredCharacterThatDiffersAsksFirst) {
  ASSERT_TRUE(save(json{{"id", "a"}, {"v", 1}}, summary_of("a", "Kes")).ok());
  const std::vector<std::string> stored = library_bytes(dir);
  write_file(picked, R"({"id": "a", "v": 0})");
  choose(picked);

  app.dialogs.confirm_answer = false;
  EXPECT_EQ(answer_text(import_file()), "null") << "cancelled like a cancelled file dialog";
  ASSERT_EQ(app.dialogs.questions_seen.size(), 1u);
  const Question& question = app.dialogs.questions_seen[0];
  EXPECT_EQ(question.text, "Replace the stored character \"Kes\" with the one in this file?");
  EXPECT_EQ(question.detail,
            "The library already holds this character, and the file holds another version of "
            "it. Replacing it overwrites the stored character.");
  EXPECT_EQ(question.accept_label, "_Replace");
  EXPECT_EQ(library_bytes(dir), stored);

  // Accepting answers the file's document, yet nothing is written; the question is asked anew on
  // each import, hence two.
  app.dialogs.confirm_answer = true;
  EXPECT_EQ(answer_text(import_file()), R"({"id":"a","v":0})");
  EXPECT_EQ(app.dialogs.questions_seen.size(), 2u);
  EXPECT_EQ(library_bytes(dir), stored) << "the page stores the imported record itself";

  app.dialogs.confirm_answer = Error{"no dialog could be shown"};
  EXPECT_EQ(answer_text(import_file()), "error: no dialog could be shown");
}

// No question is asked when nothing stored would really change: the same document with other key
// order and spacing counts as equal, and an id that is missing, not text, absent from the index or
// inside a non-object matches no stored entry.
TEST_F(CharacterFileTest, ImportGoesOnWithoutAQuestionWhenNothingStoredWouldBeReplaced) {
  ASSERT_TRUE(save(json{{"id", "a"}, {"v", 1}, {"w", {1, 2}}}, summary_of("a")).ok());
  write_file(character_file("loose"), R"({"id": "loose", "v": 1})");
  struct Case {
    const char* label;
    std::string content;
  };
  const Case cases[] = {
      {"the stored character, written otherwise", "{\"w\": [1, 2],\n\"v\": 1, \"id\": \"a\"}"},
      {"an id the library does not hold", R"({"id": "b", "v": 0})"},
      {"an id with a file but no entry", R"({"id": "loose", "v": 0})"},
      {"an id that is no text", R"({"id": 7})"},
      {"no id", R"({"v": 0})"},
      {"no object", R"(["a"])"},
  };
  for (const Case& c : cases) {
    write_file(picked, c.content);
    choose(picked);
    EXPECT_EQ(answer_text(import_file()), json::parse(c.content).dump()) << c.label;
  }
  EXPECT_TRUE(app.dialogs.questions_seen.empty());
}

// The index lists Kes but no character file exists, so the stored version cannot be read and the
// import still asks; the null answer shows the question was declined.
TEST_F(CharacterFileTest, ImportAsksWhenTheStoredCharacterCannotBeRead) {
  write_file(index, write_summary_list({summary_of("a", "Kes")}, kPretty));
  write_file(picked, R"({"id": "a"})");
  choose(picked);
  EXPECT_EQ(answer_text(import_file()), "null");
  EXPECT_EQ(app.dialogs.questions_seen.size(), 1u);
}

// Export proposes the given name unchanged and offers only the mgchar filter.
TEST_F(CharacterFileTest, ExportCancelledWritesNothingAndAnswersNull) {
  EXPECT_EQ(answer_text(export_file(json::object(), "Kes.json")), "null");
  ASSERT_EQ(app.dialogs.filters_seen.size(), 1u);
  EXPECT_EQ(describe(app.dialogs.filters_seen[0]), "Marrowgate Character: mgchar;");
  EXPECT_EQ(app.dialogs.proposed_names_seen, std::vector<std::string>{"Kes.json"});
  EXPECT_TRUE(tree(scratch.path()).empty());
}

TEST_F(CharacterFileTest, ExportWritesThePrettyDocumentAndAnswersThePath) {
  // The former file is longer than the new document, so the exact comparison below shows no old
  // bytes remain.
  write_file(picked, std::string(4096, 'x'));
  choose(picked);
  const json character = json::parse(R"({"meta":{"name":"Kes"},"id":"a","nuyen":6.0})");
  // The answer is the path as a JSON string; an empty name is proposed as Unknown. The file uses
  // two-space indent and sorted keys, keeps 6.0, and has no final newline.
  EXPECT_EQ(answer_text(export_file(character, "")), json(picked.string()).dump());
  EXPECT_EQ(app.dialogs.proposed_names_seen, std::vector<std::string>{"Unknown"});
  EXPECT_EQ(read_file(picked),
            "{\n  \"id\": \"a\",\n  \"meta\": {\n    \"name\": \"Kes\"\n  },\n  \"nuyen\": 6.0\n}");

  // A null character is written as the text null, and no other file is left beside it.
  ASSERT_TRUE(export_file(nullptr, "x").ok());
  EXPECT_EQ(read_file(picked), "null");
  EXPECT_EQ(tree(scratch.path()), std::vector<std::string>{"picked.mgchar"});
}

TEST_F(CharacterFileTest, ExportAnswersAPathThatIsNotUtf8WithReplacementCharacters) {
  // The lone byte 0xE9 is not valid UTF-8: the file keeps the raw name, but the answered path
  // carries the UTF-8 replacement character instead.
  const fs::path odd = scratch.path() / "K\xE9s.mgchar";
  choose(odd);
  const auto answer = export_file(json::object(), "K\xC3\xA9s");
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(std::get<json>(*answer), json(scratch.path().string() + "/K\xEF\xBF\xBDs.mgchar"));
  EXPECT_EQ(read_file(odd), "{}");
}

TEST_F(CharacterFileTest, ExportFailsWithTheSystemsDescription) {
  choose(scratch.path() / "no-such-folder" / "x.mgchar");
  EXPECT_EQ(answer_text(export_file(json::object(), "x")), "error: No such file or directory");
  app.dialogs.answer = Error{"the location is no local file"};
  EXPECT_EQ(answer_text(export_file(json::object(), "x")), "error: the location is no local file");
}

}  // namespace
}  // namespace mg::host::testing
