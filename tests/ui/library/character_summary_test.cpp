// The library entry built from a record and written for the host, and the host's listing read
// into entries: whole or not at all.

#include "src/library/character_summary.h"

#include <gtest/gtest.h>

namespace mg::ui {
namespace {

// The id is parsed from a braced, upper-case form but written lower-case and hyphenated, without
// braces. The time passed to summary_of becomes last_modified, and file_path is written as an
// empty string.
TEST(CharacterSummary, IsBuiltFromTheRecordAndWrittenWithItsSixKeys) {
  CharacterState character;
  character.id = *parse_uuid("{0A1B2C3D-4E5F-4061-8728-394A5B6C7D8E}");
  character.meta.name = "Kes";
  character.meta.metatype = MetatypeId::Troll;
  character.meta.archetype = "Face";

  const CharacterSummary summary = summary_of(character, "2026-12-15T21:30:00.000Z");
  EXPECT_EQ(write_summary(summary),
            nlohmann::json::parse(R"({"id": "0a1b2c3d-4e5f-4061-8728-394a5b6c7d8e",
                                      "name": "Kes", "metatype": "Troll", "archetype": "Face",
                                      "last_modified": "2026-12-15T21:30:00.000Z",
                                      "file_path": ""})"));
  // The time is taken as given, even when empty, and it is part of equality, so the two summaries
  // differ only in last_modified.
  EXPECT_EQ(summary_of(character, "").last_modified, "");
  EXPECT_NE(summary, summary_of(character, ""));
}

constexpr const char* kIdText = "0a1b2c3d-4e5f-4061-8728-394a5b6c7d8e";

// One complete entry with `id` as given; `extra` is spliced in as further members.
std::string entry(const std::string& id, const std::string& extra = "") {
  return R"({"id": ")" + id +
         R"(", "name": "Kes", "metatype": "Troll", "archetype": "Face",
             "last_modified": "2026-12-15T21:30:00.000Z", "file_path": "")" +
         extra + "}";
}

// Each accepted id form must parse to the same Uuid. Keys the reader does not know, whatever their
// type, are ignored.
TEST(SummaryReader, AcceptsEveryStandardIdFormAndIgnoresOtherKeys) {
  // Aggregate order: id, name, metatype, archetype, last_modified, file_path.
  const CharacterSummary expected{*parse_uuid(kIdText),       "Kes", "Troll", "Face",
                                  "2026-12-15T21:30:00.000Z", ""};
  struct Case {
    const char* name;
    std::string json;
  };
  const Case cases[] = {
      {"hyphenated", entry(kIdText)},
      {"upper case", entry("0A1B2C3D-4E5F-4061-8728-394A5B6C7D8E")},
      {"32 bare digits", entry("0a1b2c3d4e5f40618728394a5b6c7d8e")},
      {"in braces", entry("{0a1b2c3d-4e5f-4061-8728-394a5b6c7d8e}")},
      {"urn prefix", entry("urn:uuid:0a1b2c3d-4e5f-4061-8728-394a5b6c7d8e")},
      {"extra keys", entry(kIdText, R"(, "rating": 5, "tags": ["x"])")},
  };
  for (const Case& c : cases) {
    const auto summary = read_summary(nlohmann::json::parse(c.json));
    // read_summary returns an expected-like result whose error() explains a refusal.
    ASSERT_TRUE(summary) << c.name << ": " << summary.error();
    EXPECT_EQ(*summary, expected) << c.name;
  }
}

// Refused inputs: non-objects, a missing key, a number or null where text is needed, and an id
// that is not a valid UUID, whether text or a number.
TEST(SummaryReader, RefusesAnEntryOfAnyOtherShape) {
  struct Case {
    const char* name;
    std::string json;
  };
  const Case cases[] = {
      {"an array of six texts", R"([")" + std::string(kIdText) + R"(", "a", "b", "c", "d", ""])"},
      {"null", "null"},
      {"a text", R"("entry")"},
      {"last_modified missing",
       R"({"id": ")" + std::string(kIdText) +
           R"(", "name": "Kes", "metatype": "Troll", "archetype": "Face", "file_path": ""})"},
      {"file_path missing", R"({"id": ")" + std::string(kIdText) +
                                R"(", "name": "Kes", "metatype": "Troll", "archetype": "Face",
               "last_modified": ""})"},
      {"a number for a text", R"({"id": ")" + std::string(kIdText) +
                                  R"(", "name": 7, "metatype": "Troll", "archetype": "Face",
               "last_modified": "", "file_path": ""})"},
      {"null for a text", R"({"id": ")" + std::string(kIdText) +
                              R"(", "name": "Kes", "metatype": "Troll", "archetype": null,
               "last_modified": "", "file_path": ""})"},
      {"an id that is no UUID", entry("kes")},
      {"an id one digit short", entry("0a1b2c3d-4e5f-4061-8728-394a5b6c7d8")},
      {"an id that is a number",
       R"({"id": 12, "name": "Kes", "metatype": "Troll", "archetype": "Face",
           "last_modified": "", "file_path": ""})"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(read_summary(nlohmann::json::parse(c.json))) << c.name;
  }
}

// A listing keeps its order. An empty array is a valid, empty listing. One bad entry refuses the
// whole listing, and so does any value that is not an array, a single entry object included.
TEST(SummaryReader, ReadsAListingInOrderAndRefusesItWholeForOneBadEntry) {
  const std::string other = "ffffffff-0000-4000-8000-000000000001";
  const auto listing =
      read_summaries(nlohmann::json::parse("[" + entry(kIdText) + "," + entry(other) + "]"));
  ASSERT_TRUE(listing) << listing.error();
  ASSERT_EQ(listing->size(), 2u);
  EXPECT_EQ(format_uuid((*listing)[0].id), kIdText);
  EXPECT_EQ(format_uuid((*listing)[1].id), other);

  EXPECT_TRUE(read_summaries(nlohmann::json::array()));
  EXPECT_TRUE(read_summaries(nlohmann::json::array())->empty());

  for (const std::string& bad :
       {"[" + entry(kIdText) + "," + entry("not an id") + "]", std::string("null"),
        std::string(R"("permission denied")"), entry(kIdText)}) {
    EXPECT_FALSE(read_summaries(nlohmann::json::parse(bad))) << bad;
  }
}

// The round trip keeps the surrounding spaces and the empty strings exactly as they were.
TEST(SummaryReader, ReadsBackWhatIsWritten) {
  const CharacterSummary summary{*parse_uuid(kIdText), " Kes ", "Elf", "", "", ""};
  const auto read = read_summary(write_summary(summary));
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(*read, summary);
}

}  // namespace
}  // namespace mg::ui
