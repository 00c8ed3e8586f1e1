/*
 * Checks the function that turns GameData into JSON. Single-precision floats are widened to the
 * double with the same value. Each record becomes a plain object keyed by its field names. Unset
 * optional fields are left out, and keys the reader dropped are never written back. Integral
 * floats must become integer JSON numbers, and integer fields keep their signed or unsigned kind.
 */
#include "src/catalogue/game_data_writer.h"

#include <gtest/gtest.h>

#include "src/catalogue/catalogue_reader.h"

namespace mg::ui {
namespace {

// Each float must dump as the shortest text of the double with the same value, so 0.1f gives
// 0.10000000149011612 rather than 0.1. Values with no fraction, such as 2.0f and 0.0f, come out
// without a decimal point.
TEST(GameDataWriter, WidensSinglePrecisionLikeAScriptNumber) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {2.0f, "2"},
      {3.0f, "3"},
      {0.5f, "0.5"},
      {0.1f, "0.10000000149011612"},
      {0.2f, "0.20000000298023224"},
      {0.3f, "0.30000001192092896"},
      {-1.5f, "-1.5"},
      {0.0f, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(widened_number(c.value).dump(), c.text) << c.value;
  }
  // Beyond how they print, integral values must hold the integer JSON kind and fractional ones the
  // float kind.
  EXPECT_TRUE(widened_number(2.0f).is_number_integer());
  EXPECT_TRUE(widened_number(0.1f).is_number_float());
}

// Builds one record of each kind in aggregate member order. Row Z carries empty lists and a
// negative resources value, and the two gear items differ in whether essence_cost is set.
GameData sample() {
  GameData data;
  data.priorities.rows["A"] = {{{"troll", 13}}, 24, 32, 450000, {{"adept", 4}}};
  data.priorities.rows["Z"] = {{}, 0, 0, -1, {}};
  data.metatypes.metatypes.push_back(
      {"elf",
       "Elf",
       {{1, 6}, {1, 7}, {1, 6}, {1, 6}, {1, 6}, {1, 6}, {1, 6}, {1, 8}, {1, 6}},
       {"Low-light Vision"}});
  data.skills.skills.push_back({"con", "Con", "charisma", "Trickery."});
  data.qualities.qualities.push_back({"lucky", "Lucky", "positive", 12, "Fortune.", false, 1});
  data.gear.categories.push_back(
      {"cyberware",
       "Cyberware",
       {{"knife", "Knife", 50, 0, false, false, std::nullopt, "Blade."},
        {"datajack", "Datajack", 1000, 2, false, false, 0.1f, "Port."}}});
  return data;
}

TEST(GameDataWriter, WritesPlainObjectsWithTheRecordKeys) {
  // nlohmann::json keeps object keys sorted, so the equality below ignores key order; file order
  // is checked against the shipped files in the other test.
  const nlohmann::json expected = nlohmann::json::parse(R"({
    "priorities": {"rows": {
      "A": {"metatypes": [{"id": "troll", "adjustment_points": 13}], "attribute_points": 24,
            "skill_points": 32, "resources": 450000,
            "magic_resonance": [{"type": "adept", "rating": 4}]},
      "Z": {"metatypes": [], "attribute_points": 0, "skill_points": 0, "resources": -1,
            "magic_resonance": []}}},
    "metatypes": {"metatypes": [{"id": "elf", "name": "Elf", "attributes": {
      "body": {"min": 1, "max": 6}, "agility": {"min": 1, "max": 7},
      "reaction": {"min": 1, "max": 6}, "strength": {"min": 1, "max": 6},
      "willpower": {"min": 1, "max": 6}, "logic": {"min": 1, "max": 6},
      "intuition": {"min": 1, "max": 6}, "charisma": {"min": 1, "max": 8},
      "edge": {"min": 1, "max": 6}}, "racial_qualities": ["Low-light Vision"]}]},
    "skills": {"skills": [{"id": "con", "name": "Con", "attribute": "charisma",
                           "description": "Trickery."}]},
    "qualities": {"qualities": [{"id": "lucky", "name": "Lucky", "type": "positive",
      "karma_cost": 12, "description": "Fortune.", "has_levels": false, "max_level": 1}]},
    "gear": {"categories": [{"id": "cyberware", "name": "Cyberware", "gear": [
      {"id": "knife", "name": "Knife", "cost": 50, "availability": 0, "restricted": false,
       "forbidden": false, "description": "Blade."},
      {"id": "datajack", "name": "Datajack", "cost": 1000, "availability": 2,
       "restricted": false, "forbidden": false, "essence_cost": 0.10000000149011612,
       "description": "Port."}]}]}
  })");
  const nlohmann::json written = write_game_data(sample());
  EXPECT_EQ(written, expected) << written.dump(2);
  const nlohmann::json& gear = written["gear"]["categories"][0]["gear"];
  // An unset optional must leave out its key entirely, and the set one widens as in the first
  // test.
  EXPECT_FALSE(gear[0].contains("essence_cost"));
  EXPECT_EQ(gear[1]["essence_cost"].dump(), "0.10000000149011612");
  // Integer kinds must survive writing: max_level stays unsigned and row Z's -1 stays an integer.
  EXPECT_TRUE(written["qualities"]["qualities"][0]["max_level"].is_number_unsigned());
  EXPECT_TRUE(written["priorities"]["rows"]["Z"]["resources"].is_number_integer());
}

TEST(GameDataWriter, KeysThatWereSkippedOnReadingAreNotWrittenBack) {
  // The input has an extra notes key and an unusual type value. The read must still succeed,
  // keeping the type string as given and dropping notes.
  Result<QualityListData> read = read_catalogue<QualityListData>(
      R"({"qualities": [{"id": "lucky", "name": "Lucky", "type": "odd", "karma_cost": 12, )"
      R"("notes": "x", "description": "Fortune.", "has_levels": false, "max_level": 1}]})");
  ASSERT_TRUE(read) << read.error();
  GameData data;
  data.qualities = *read;
  const nlohmann::json quality = write_game_data(data)["qualities"]["qualities"][0];
  EXPECT_FALSE(quality.contains("notes"));
  EXPECT_EQ(quality["type"], "odd");
  // Seven is the number of quality fields, so nothing beyond the record's own keys is written.
  EXPECT_EQ(quality.size(), 7u);
}

}  // namespace
}  // namespace mg::ui
