// Reading the library index from JSON text: both entry forms, the whole-text rules, and the
// faults, each with its line and column.

#include "host/library/summary_reader.h"

#include <gtest/gtest.h>

#include "host/library/library_index.h"
#include "host/library/summary_writer.h"
#include "library_fixture.h"

namespace mg::host::testing {
namespace {

// Each field is a distinct single letter, so a value read into the wrong field shows. kObjectA is
// 88 characters long, and the fault columns below count from that length.
const CharacterSummary kA{"a", "b", "c", "d", "e", "f"};
const char* kObjectA =
    R"({"id":"a","name":"b","metatype":"c","archetype":"d","last_modified":"e","file_path":"f"})";

// For example, depth 2 gives "[[]]".
std::string nested_arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// When error is empty, the text must read as exactly these entries; otherwise reading must fail
// with exactly this message.
struct ListCase {
  std::string label;
  std::string text;
  LibraryList entries;
  std::string error;  // empty when the text reads
};

// Both INSTANTIATE_TEST_SUITE_P blocks below, Reads and Faults, run through this one fixture.
class ReadSummaryList : public ::testing::TestWithParam<ListCase> {};

TEST_P(ReadSummaryList, ReadsTheEntriesOrNamesTheFaultWithItsPosition) {
  const ListCase& c = GetParam();
  expect_read(read_summary_list(c.text), c.entries, c.error, c.label);
}

// The mixed case shows that the key "Id" with a number value is skipped like any unknown key,
// while in the Faults case the same key cannot stand in for "id". The last case nests 125 arrays
// inside the entry's unknown value, which still reads.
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

// A column is the 1-based position of the byte where the fault was found, and 0 at an empty line.
// For example, "[" plus kObjectA ends at column 89, and a second object starts at column 90. A
// closing brace at 11 is reported before the stray "x". The 126th nested bracket sits at 6 + 126 =
// column 132. A byte-order mark fails at column 1, the first byte. Seven array elements fail as
// trailing characters where the list should close.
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
                 "invalid type: null, expected struct CharacterSummary at line 1 column 2"},
        ListCase{"number entry",
                 "[\n  7\n]",
                 {},
                 "invalid type: integer `7`, expected struct CharacterSummary at line 2 column 3"},
        ListCase{"empty object names id", "[{}]", {}, "missing field `id` at line 1 column 3"},
        ListCase{"id given twice",
                 R"([{"id":"a","id":"b"}])",
                 {},
                 "duplicate field `id` at line 1 column 12"},
        ListCase{"id a number",
                 "[\n  {\n    \"id\": 5\n  }\n]",
                 {},
                 "invalid type: integer `5`, expected a string at line 3 column 11"},
        ListCase{"name null",
                 R"([{"id":"a","name":null}])",
                 {},
                 "invalid type: null, expected a string at line 1 column 19"},
        ListCase{"key Id selects nothing",
                 R"([{"Id":"a","name":"b","metatype":"c","archetype":"d","last_modified":"e",)"
                 R"("file_path":"f"}])",
                 {},
                 "missing field `id` at line 1 column 89"},
        ListCase{"entry's fault wins over a bad bracket after it",
                 R"([{"id":"a"}x)",
                 {},
                 "missing field `name` at line 1 column 11"},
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
        ListCase{"array form of five",
                 R"([["a","b","c","d","e"]])",
                 {},
                 "invalid length 5, expected struct CharacterSummary with 6 elements at line 1 "
                 "column 22"},
        ListCase{"array form of none",
                 "[[]]",
                 {},
                 "invalid length 0, expected struct CharacterSummary with 6 elements at line 1 "
                 "column 3"},
        ListCase{"array form of seven",
                 R"([["a","b","c","d","e","f","g"]])",
                 {},
                 "trailing characters at line 1 column 27"},
        ListCase{"array form with a trailing comma",
                 R"([["a","b","c","d","e","f",]])",
                 {},
                 "trailing comma at line 1 column 27"},
        ListCase{"array form element not text",
                 R"([["a",1,"c","d","e","f"]])",
                 {},
                 "invalid type: integer `1`, expected a string at line 1 column 7"},
        ListCase{
            "unknown value malformed", R"([{"x":[1,}])", {}, "expected value at line 1 column 10"},
        ListCase{"unknown value nested past the limit",
                 R"([{"x":)" + nested_arrays(126) + "}]",
                 {},
                 "recursion limit exceeded at line 1 column 132"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Checks a round trip through quotes, backslashes, a tab, a newline, control bytes, a non-ASCII
// letter, an empty id and a default-constructed summary. Whatever the writer emits must read back
// equal to the list.
TEST(ReadSummaryList, ReadsBackWhatTheWriterWrote) {
  const LibraryList list = {
      {"7d1f", "Kes \"the\" Blade", "Ork", "Street\\Samurai", "2026-01-02T03:04:05.678Z", ""},
      {"", "tab\there\nline \x01\x1f", "\xC3\x89lf", "/", "", "C:\\x"},
      {}};
  // Each layout is checked, since pretty text adds whitespace and newlines that the reader must
  // skip.
  for (const auto layout : {kPretty, kCompact}) {
    const auto read = read_summary_list(write_summary_list(list, layout));
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, list);
  }
}

}  // namespace
}  // namespace mg::host::testing
