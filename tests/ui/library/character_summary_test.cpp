// The library entry built from a record and written for the host.

#include "src/library/character_summary.h"

#include <gtest/gtest.h>

namespace mg::ui {
namespace {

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
  EXPECT_EQ(summary_of(character, "").last_modified, "");
  EXPECT_NE(summary, summary_of(character, ""));
}

}  // namespace
}  // namespace mg::ui
