// The library entry's record: reading the index from JSON text (both entry forms, the whole-text
// rules, and the faults, each with its line and column), reading an entry from a generic value,
// and writing it in both forms.

#include "host/library/character_summary.h"

#include <gtest/gtest.h>

#include "host/library/summary_writer.h"
#include "library_fixture.h"
#include "tests/host/library/write_summary_list.h"

namespace mg::host::testing {
namespace {

using nlohmann::json;

// The entry whose six fields are all empty strings.
const CharacterSummary kEmpty{};
// Fields in declaration order: id, name, metatype, archetype, last_modified, file_path, the same
// order the array form uses.
const CharacterSummary kFull{"0f3c-id", "Kes", "Elf", "Face", "2026-01-02T03:04:05.678Z", "p"};

// One generic value for summary_from_value, with a label that names the case in failure output.
struct FromValueCase {
  const char* label;
  const char* value;
  // The entry read, or the error text when `error` is not empty.
  CharacterSummary entry;
  const char* error = "";
};

class SummaryFromValue : public ::testing::TestWithParam<FromValueCase> {};

TEST_P(SummaryFromValue, ReadsTheEntryOrNamesTheFault) {
  const FromValueCase& c = GetParam();
  // The value is parsed with nlohmann's parser, so only the conversion from a generic value is
  // tested, and its errors carry no line or column.
  expect_read(summary_from_value(json::parse(c.value)), c.entry, c.error, c.label);
}

// A field fault names the field in backticks, and a wrong whole value or a missing field has no
// prefix. Missing fields are reported in declaration order, so {} names id. Wrong-typed fields are
// reported in sorted key order, so archetype comes before id and name. Keys match
// case-sensitively, and unknown keys are ignored. The array form needs exactly six texts, and more
// than six has its own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryFromValue,
    ::testing::Values(
        FromValueCase{"object",
                      R"({"id":"0f3c-id","name":"Kes","metatype":"Elf","archetype":"Face",
                          "last_modified":"2026-01-02T03:04:05.678Z","file_path":"p"})",
                      kFull},
        FromValueCase{"array of six texts",
                      R"(["0f3c-id","Kes","Elf","Face","2026-01-02T03:04:05.678Z","p"])", kFull},
        FromValueCase{"all texts empty, unknown key ignored",
                      R"({"id":"","name":"","metatype":"","archetype":"","last_modified":"",
                          "file_path":"","extra":{"x":[1,2]}})",
                      kEmpty},
        FromValueCase{"null", "null", {}, "invalid type: null, expected struct CharacterSummary"},
        FromValueCase{"text",
                      R"("Kes")",
                      {},
                      R"(invalid type: string "Kes", expected struct CharacterSummary)"},
        FromValueCase{
            "number", "42", {}, "invalid type: integer `42`, expected struct CharacterSummary"},
        FromValueCase{"empty object names id", "{}", {}, "missing field `id`"},
        FromValueCase{"name and file_path missing names name",
                      R"({"id":"","metatype":"","archetype":"","last_modified":""})",
                      {},
                      "missing field `name`"},
        FromValueCase{"key Id selects nothing",
                      R"({"Id":"","name":"","metatype":"","archetype":"","last_modified":"",
                          "file_path":""})",
                      {},
                      "missing field `id`"},
        FromValueCase{"name null",
                      R"({"id":"","name":null,"metatype":"","archetype":"","last_modified":"",
                          "file_path":""})",
                      {},
                      "`name`: invalid type: null, expected a string"},
        FromValueCase{"first wrong field in sorted key order",
                      R"({"id":5,"name":true,"metatype":"","archetype":1.5,"last_modified":"",
                          "file_path":""})",
                      {},
                      "`archetype`: invalid type: floating point `1.5`, expected a string"},
        FromValueCase{"array of five",
                      R"(["","","","",""])",
                      {},
                      "invalid length 5, expected struct CharacterSummary with 6 elements"},
        FromValueCase{"empty array",
                      "[]",
                      {},
                      "invalid length 0, expected struct CharacterSummary with 6 elements"},
        FromValueCase{"array of seven",
                      R"(["","","","","","",""])",
                      {},
                      "invalid length 7, expected fewer elements"},
        FromValueCase{"array element not text",
                      R"(["","",null,"","",""])",
                      {},
                      "`metatype`: invalid type: null, expected a string"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Both layouts give [] for an empty list, with no newline inside.
TEST(WriteSummaryList, EmptyListIsTwoBracketsInBothForms) {
  EXPECT_EQ(write_summary_list({}, kPretty), "[]");
  EXPECT_EQ(write_summary_list({}, kCompact), "[]");
}

// Unlike write_pretty, the record keeps declaration order instead of sorting keys.
TEST(WriteSummaryList, PrettyFormIsTheIndexFileByteForByte) {
  EXPECT_EQ(write_summary_list({kEmpty}, kPretty),
            "[\n"
            "  {\n"
            "    \"id\": \"\",\n"
            "    \"name\": \"\",\n"
            "    \"metatype\": \"\",\n"
            "    \"archetype\": \"\",\n"
            "    \"last_modified\": \"\",\n"
            "    \"file_path\": \"\"\n"
            "  }\n"
            "]");
  // Two entries are joined by a comma right after the closing brace, then a newline and the
  // two-space indent of the next brace.
  const std::string two = write_summary_list({kFull, kEmpty}, kPretty);
  EXPECT_NE(two.find("\"file_path\": \"p\"\n  },\n  {\n    \"id\": \"\",\n"), std::string::npos)
      << two;
}

// The compact form has no spaces and the same member order.
TEST(WriteSummaryList, CompactFormKeepsDeclarationOrder) {
  EXPECT_EQ(
      write_summary_list({kFull, kEmpty}, kCompact),
      R"([{"id":"0f3c-id","name":"Kes","metatype":"Elf","archetype":"Face",)"
      R"("last_modified":"2026-01-02T03:04:05.678Z","file_path":"p"},)"
      R"({"id":"","name":"","metatype":"","archetype":"","last_modified":"","file_path":""}])");
}

TEST(WriteSummaryList, TextsCarryOnlyTheStandardEscapes) {
  CharacterSummary entry = kEmpty;
  entry.name = "\"q\" \\ /\b\f\n\r\t\x01\x1f\x7f \xC3\xA9";
  const std::string text = write_summary_list({entry}, kCompact);
  EXPECT_NE(text.find(R"("name":"\"q\" \\ /\b\f\n\r\t\u0001\u001f)"
                      "\x7f \xC3\xA9\""),
            std::string::npos)
      << text;
}

// An entry of single-letter fields and its object form, 88 characters long, which fixes the column
// numbers in the fault cases.
const CharacterSummary kA{"a", "b", "c", "d", "e", "f"};
const char* kObjectA =
    R"({"id":"a","name":"b","metatype":"c","archetype":"d","last_modified":"e","file_path":"f"})";

// For example nested_arrays(2) is [[]].
std::string nested_arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct ListCase {
  std::string label;
  std::string text;
  // The entries read, checked only when error is empty.
  LibraryList entries;
  std::string error;  // empty when the text reads
};

class ReadSummaryList : public ::testing::TestWithParam<ListCase> {};

TEST_P(ReadSummaryList, ReadsTheEntriesOrNamesTheFaultWithItsPosition) {
  const ListCase& c = GetParam();
  // The whole-text path is used, so errors carry line and column.
  expect_read(read_summary_list(c.text), c.entries, c.error, c.label);
}

// Array and object forms may be mixed, and members may come in any order. Unknown keys are skipped
// whatever they hold, and repeated ids across entries are kept. In the limit case the list, the
// entry and 125 arrays make 127 levels, the deepest the reader takes.
INSTANTIATE_TEST_SUITE_P(
    Reads, ReadSummaryList,
    ::testing::Values(
        ListCase{"empty array", "[]", {}, ""},
        ListCase{"whitespace around", " \t\r\n[ \n ]\n\n", {}, ""},
        ListCase{"object form", std::string("[") + kObjectA + "]", {kA}, ""},
        ListCase{"array form", R"([["a","b","c","d","e","f"]])", {kA}, ""},
        ListCase{"forms mixed, members in any order, unknown keys skipped",
                 R"([["a","b","c","d","e","f"],
                     {"file_path":"f","x":{"deep":[null,1.5,{"y":true}]},"last_modified":"e",
                      "archetype":"d","metatype":"c","name":"b","Id":5,"id":"a"}])",
                 {kA, kA},
                 ""},
        ListCase{"duplicate ids in the list",
                 std::string("[") + kObjectA + "," + kObjectA + "]",
                 {kA, kA},
                 ""},
        ListCase{"escapes decoded",
                 R"([["\"q\" \\ \/ \b\f\n\r\t\u0001 \u00e9 \ud83d\ude00","","","","",""]])",
                 {{"\"q\" \\ / \b\f\n\r\t\x01 \xC3\xA9 \xF0\x9F\x98\x80", "", "", "", "", ""}},
                 ""},
        ListCase{"unknown value nested to the limit",
                 R"([{"x":)" + nested_arrays(125) + R"(,"id":"a","name":"b","metatype":"c",
                     "archetype":"d","last_modified":"e","file_path":"f"}])",
                 {kA},
                 ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Syntax faults carry no path; record faults start with the entry index, and the field if any, in
// backticks. kObjectA fills columns 2 to 89, so the end of input points at 89, a missing comma at
// the second brace at 90 and a trailing comma at ] at 91. A missing field is reported at the
// entry's closing brace, before later text is read. A wrong type is reported at the value and a
// duplicate at its second key. Past the limit, [{"x": takes six columns, so the 128th opener is at
// column 132.
INSTANTIATE_TEST_SUITE_P(
    Faults, ReadSummaryList,
    ::testing::Values(
        ListCase{"zero bytes", "", {}, "EOF while parsing a value at line 1 column 0"},
        ListCase{"whitespace only", "  \n", {}, "EOF while parsing a value at line 2 column 0"},
        ListCase{"byte-order mark", "\xEF\xBB\xBF[]", {}, "expected value at line 1 column 1"},
        ListCase{
            "not an array", "{}", {}, "invalid type: object, expected an array at line 1 column 1"},
        ListCase{"null", "null", {}, "invalid type: null, expected an array at line 1 column 1"},
        ListCase{"text after the array", "[] x", {}, "trailing characters at line 1 column 4"},
        ListCase{"two arrays", "[][]", {}, "trailing characters at line 1 column 3"},
        ListCase{"end inside the list",
                 std::string("[") + kObjectA,
                 {},
                 "EOF while parsing a list at line 1 column 89"},
        ListCase{"missing comma",
                 std::string("[") + kObjectA + kObjectA + "]",
                 {},
                 "expected `,` or `]` at line 1 column 90"},
        ListCase{"trailing comma in the list",
                 std::string("[") + kObjectA + ",]",
                 {},
                 "trailing comma at line 1 column 91"},
        ListCase{"null entry",
                 "[null]",
                 {},
                 "`[0]`: invalid type: null, expected struct CharacterSummary at line 1 column 2"},
        ListCase{"number entry",
                 "[\n  7\n]",
                 {},
                 "`[0]`: invalid type: integer `7`, expected struct CharacterSummary at line 2 "
                 "column 3"},
        ListCase{
            "empty object names id", "[{}]", {}, "`[0]`: missing field `id` at line 1 column 3"},
        ListCase{"id given twice",
                 R"([{"id":"a","id":"b"}])",
                 {},
                 "`[0]`: duplicate field `id` at line 1 column 12"},
        ListCase{"id a number",
                 "[\n  {\n    \"id\": 5\n  }\n]",
                 {},
                 "`[0].id`: invalid type: integer `5`, expected a string at line 3 column 11"},
        ListCase{"name null",
                 R"([{"id":"a","name":null}])",
                 {},
                 "`[0].name`: invalid type: null, expected a string at line 1 column 19"},
        ListCase{"key Id selects nothing",
                 R"([{"Id":"a","name":"b","metatype":"c","archetype":"d","last_modified":"e",)"
                 R"("file_path":"f"}])",
                 {},
                 "`[0]`: missing field `id` at line 1 column 89"},
        ListCase{"entry's fault wins over a bad bracket after it",
                 R"([{"id":"a"}x)",
                 {},
                 "`[0]`: missing field `name` at line 1 column 11"},
        ListCase{
            "key not a string", R"([{id:"a"}])", {}, "key must be a string at line 1 column 3"},
        ListCase{"colon missing", R"([{"id" "a"}])", {}, "expected `:` at line 1 column 8"},
        ListCase{"trailing comma in an entry",
                 R"([{"id":"a",}])",
                 {},
                 "trailing comma at line 1 column 12"},
        ListCase{"end inside an entry",
                 R"([{"id":"a")",
                 {},
                 "EOF while parsing an object at line 1 column 10"},
        ListCase{
            "array form of five",
            R"([["a","b","c","d","e"]])",
            {},
            "`[0]`: invalid length 5, expected struct CharacterSummary with 6 elements at line 1 "
            "column 22"},
        ListCase{
            "array form of none",
            "[[]]",
            {},
            "`[0]`: invalid length 0, expected struct CharacterSummary with 6 elements at line 1 "
            "column 3"},
        ListCase{"array form of seven",
                 R"([["a","b","c","d","e","f","g"]])",
                 {},
                 "`[0]`: trailing characters at line 1 column 27"},
        ListCase{"array form with a trailing comma",
                 R"([["a","b","c","d","e","f",]])",
                 {},
                 "trailing comma at line 1 column 27"},
        ListCase{"array form element not text",
                 R"([["a",1,"c","d","e","f"]])",
                 {},
                 "`[0].name`: invalid type: integer `1`, expected a string at line 1 column 7"},
        ListCase{
            "unknown value malformed", R"([{"x":[1,}])", {}, "expected value at line 1 column 10"},
        ListCase{"unknown value nested past the limit",
                 R"([{"x":)" + nested_arrays(126) + "}]",
                 {},
                 "recursion limit exceeded at line 1 column 132"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Texts with quotes, backslashes, control bytes and non-ASCII characters, plus an all-empty entry,
// must come back equal in both layouts.
TEST(ReadSummaryList, ReadsBackWhatTheWriterWrote) {
  const LibraryList list = {
      {"7d1f", "Kes \"the\" Blade", "Ork", "Street\\Samurai", "2026-01-02T03:04:05.678Z", ""},
      {"", "tab\there\nline \x01\x1f", "\xC3\x89lf", "/", "", "C:\\x"},
      {}};
  for (const auto layout : {kPretty, kCompact}) {
    const auto read = read_summary_list(write_summary_list(list, layout));
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, list);
  }
}

}  // namespace
}  // namespace mg::host::testing
