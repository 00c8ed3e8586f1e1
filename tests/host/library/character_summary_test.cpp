// The library entry's record: reading it from a generic value and writing it in both forms.

#include "host/library/character_summary.h"

#include <gtest/gtest.h>

#include "host/library/library_index.h"
#include "host/library/summary_writer.h"
#include "library_fixture.h"

namespace mg::host::testing {
namespace {

using nlohmann::json;

const CharacterSummary kEmpty{};
const CharacterSummary kFull{"0f3c-id", "Kes", "Elf", "Face", "2026-01-02T03:04:05.678Z", "p"};

TEST(SummaryFieldOfKey, SelectsOnlyExactFieldNames) {
  EXPECT_EQ(summary_field_of_key("id"), SummaryField::Id);
  EXPECT_EQ(summary_field_of_key("last_modified"), SummaryField::LastModified);
  EXPECT_EQ(summary_field_of_key("file_path"), SummaryField::FilePath);
  for (const char* other : {"Id", "ID", "id ", "", "names", "lastModified"}) {
    EXPECT_EQ(summary_field_of_key(other), std::nullopt) << other;
  }
}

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
  expect_read(summary_from_value(json::parse(c.value)), c.entry, c.error, c.label);
}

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
                      "invalid type: null, expected a string"},
        FromValueCase{"first wrong field in sorted key order",
                      R"({"id":5,"name":true,"metatype":"","archetype":1.5,"last_modified":"",
                          "file_path":""})",
                      {},
                      "invalid type: floating point `1.5`, expected a string"},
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
                      "invalid type: null, expected a string"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(WriteSummaryList, EmptyListIsTwoBracketsInBothForms) {
  EXPECT_EQ(write_summary_list({}, kPretty), "[]");
  EXPECT_EQ(write_summary_list({}, kCompact), "[]");
}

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
  const std::string two = write_summary_list({kFull, kEmpty}, kPretty);
  EXPECT_NE(two.find("\"file_path\": \"p\"\n  },\n  {\n    \"id\": \"\",\n"), std::string::npos)
      << two;
}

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

}  // namespace
}  // namespace mg::host::testing
