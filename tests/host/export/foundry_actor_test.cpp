/*
 * Tests build_foundry_actor, which turns a character JSON and a catalogue into an actor document.
 * The tests cover defaults for every missing or wrongly typed value, attribute totals, lowercase
 * metatypes, the magic-type mapping, optional magic and resonance entries, quality lookup in the
 * catalogue, and items in a fixed group order. Most comparisons go through expect_same, so an
 * integer and a float never pass for each other. The last test pins the exact pretty-printed bytes
 * that write_pretty gives for the fixture files.
 */
#include "host/export/foundry/foundry_actor.h"

#include <gtest/gtest.h>

#include "export_fixtures.h"
#include "host/json/writer.h"

namespace mg::host {
namespace {

using nlohmann::json;

// dump() keeps the number kinds apart (6 and 6.0), which json's operator== does not.
void expect_same(const json& actual, const json& expected, const std::string& label) {
  EXPECT_EQ(actual.dump(), expected.dump()) << label;
}

// This is the whole document for input that has nothing usable. essence is the only float here
// (6.0), which expect_same tells apart from an integer 6.
const json kDefaultActor = json::parse(R"({
  "items": [],
  "name": "Unknown",
  "system": {
    "attributes": {
      "agi": {"augment": 0, "base": 0, "mod": 0, "modString": "", "pool": 0},
      "bod": {"augment": 0, "base": 0, "mod": 0, "modString": "", "pool": 0},
      "cha": {"augment": 0, "base": 0, "mod": 0, "modString": "", "pool": 0},
      "int": {"augment": 0, "base": 0, "mod": 0, "modString": "", "pool": 0},
      "log": {"augment": 0, "base": 0, "mod": 0, "modString": "", "pool": 0},
      "rea": {"augment": 0, "base": 0, "mod": 0, "modString": "", "pool": 0},
      "str": {"augment": 0, "base": 0, "mod": 0, "modString": "", "pool": 0},
      "wil": {"augment": 0, "base": 0, "mod": 0, "modString": "", "pool": 0}
    },
    "essence": 6.0,
    "karma": 0,
    "karma_total": 50,
    "metatype": "human",
    "mortype": "mundane",
    "notes": "",
    "skills": {}
  },
  "type": "Player"
})");

// Seven non-character shapes times three catalogues make 21 combinations, and each must give the
// default document.
TEST(FoundryActor, AnyInputThatIsNoCharacterGivesTheFullDefaultDocument) {
  for (const char* character : {"{}", "null", "[]", "[1, 2]", "42", "\"text\"", "true"}) {
    for (const char* catalogue : {"{}", "null", "[]"}) {
      expect_same(build_foundry_actor(json::parse(character), json::parse(catalogue)),
                  kDefaultActor, std::string(character) + " / " + catalogue);
    }
  }
}

// A character, a JSON pointer into the actor, and the expected value at that pointer, as JSON
// text.
struct FieldCase {
  const char* character;
  const char* pointer;
  const char* expected;
};

// Cases traced through: base 3 plus points_spent 2 gives base and pool 5; a float base 3.0 counts
// as nothing, leaving 2; -4 plus 1 gives pool -3; an integer essence 6 becomes 6.0 and a string
// essence falls back to 6.0. Magic types match case-sensitively and anything unknown is mundane. A
// karma total that is a float, a string, or too large for a signed 64-bit value gives 50. Metatype
// lowercasing also covers Greek, including the final Σ.
TEST(FoundryActor, ReadsEachValueWithItsDefault) {
  const FieldCase cases[] = {
      {R"({"meta": {"name": ""}})", "/name", R"("")"},
      {R"({"meta": {"name": 42}})", "/name", R"("Unknown")"},
      {R"({"meta": {"name": "Ada"}})", "/name", R"("Ada")"},
      {R"({"attributes": {"body": {"base": 3, "points_spent": 2}}})", "/system/attributes/bod",
       R"({"augment": 0, "base": 5, "mod": 0, "modString": "", "pool": 5})"},
      {R"({"attributes": {"body": {"base": 3.0, "points_spent": 2}}})",
       "/system/attributes/bod/base", "2"},
      {R"({"attributes": {"body": {"base": -4, "points_spent": 1}}})",
       "/system/attributes/bod/pool", "-3"},
      {R"({"attributes": {"body": 7}})", "/system/attributes/bod/base", "0"},
      {R"({"attributes": {"essence": 6}})", "/system/essence", "6.0"},
      {R"({"attributes": {"essence": 5.5}})", "/system/essence", "5.5"},
      {R"({"attributes": {"essence": "6"}})", "/system/essence", "6.0"},
      {R"({"meta": {"metatype": "Elf"}})", "/system/metatype", R"("elf")"},
      {R"({"meta": {"metatype": "ORK"}})", "/system/metatype", R"("ork")"},
      {R"({"meta": {"metatype": 3}})", "/system/metatype", R"("human")"},
      {R"({"meta": {"metatype": "ΣΟΦΟΣ"}})", "/system/metatype", R"("σοφος")"},
      {R"({"priorities": {"magic_type": "FullMagician"}})", "/system/mortype", R"("magician")"},
      {R"({"priorities": {"magic_type": "AspectedMagician"}})", "/system/mortype", R"("aspected")"},
      {R"({"priorities": {"magic_type": "Adept"}})", "/system/mortype", R"("adept")"},
      {R"({"priorities": {"magic_type": "MysticAdept"}})", "/system/mortype", R"("mysticadept")"},
      {R"({"priorities": {"magic_type": "Technomancer"}})", "/system/mortype", R"("technomancer")"},
      {R"({"priorities": {"magic_type": "Mundane"}})", "/system/mortype", R"("mundane")"},
      {R"({"priorities": {"magic_type": "fullmagician"}})", "/system/mortype", R"("mundane")"},
      {R"({"priorities": {"magic_type": 1}})", "/system/mortype", R"("mundane")"},
      {R"({"karma": {"total": 3.5}})", "/system/karma_total", "50"},
      {R"({"karma": {"total": "50"}})", "/system/karma_total", "50"},
      {R"({"karma": {"total": 18446744073709551615}})", "/system/karma_total", "50"},
      {R"({"karma": {"total": -5}})", "/system/karma_total", "-5"},
      {R"({"karma": {"spent": 7}})", "/system/karma", "7"},
      {R"({"meta": {"history": {"background": "Born in the Sprawl"}}})", "/system/notes",
       R"("Born in the Sprawl")"},
      {R"({"meta": {"history": "Born"}})", "/system/notes", R"("")"},
      {R"({"skills": {"con": {"rank": 0}, "close_combat": {"rank": 3, "specialization": "Blades"},
                      "conjuring": {"rank": 2, "specialization": null}}})",
       "/system/skills",
       R"({"close_combat": {"points": 3, "specialization": "Blades"},
           "con": {"points": 0, "specialization": ""},
           "conjuring": {"points": 2, "specialization": ""}})"},
      {R"({"skills": {"firearms": {"rank": 2.0}}})", "/system/skills/firearms/points", "0"},
      {R"({"skills": [{"rank": 3}]})", "/system/skills", "{}"},
  };
  for (const auto& c : cases) {
    // at() throws on a pointer that is absent, and gtest reports the throw as a failure.
    const json actor = build_foundry_actor(json::parse(c.character), json::object());
    expect_same(actor.at(json::json_pointer(c.pointer)), json::parse(c.expected),
                std::string(c.character) + " at " + c.pointer);
  }
}

// Magic and resonance entries appear only when their attributes member exists. {} and a non-object
// 5 both give a zero entry, while base 4 gives 4. The attribute map therefore grows from 8 to 9
// entries.
TEST(FoundryActor, MagicAndResonanceOnlyWhenPresent) {
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      {R"({})", std::nullopt}, {R"({"magic": null})", std::nullopt}, {R"({"magic": {}})", 0},
      {R"({"magic": 5})", 0},  {R"({"magic": {"base": 4}})", 4},
  };
  for (const auto& [attributes, total] : cases) {
    // Each case runs twice: once as written, and once with the text "magic" (5 characters long)
    // replaced by "resonance", checking the "res" key.
    for (const auto& [member, key] : {std::pair{"magic", "mag"}, std::pair{"resonance", "res"}}) {
      std::string text = attributes;
      if (const auto at = text.find("magic"); at != std::string::npos) text.replace(at, 5, member);
      const json actor =
          build_foundry_actor(json{{"attributes", json::parse(text)}}, json::object());
      const json& map = actor["system"]["attributes"];
      ASSERT_EQ(map.contains(key), total.has_value()) << text;
      // The expected entry is built by foundry_attribute, so this checks only which total went in.
      if (total) expect_same(map[key], foundry_attribute(*total), text);
      EXPECT_EQ(map.size(), total ? 9u : 8u) << text;
    }
  }
}

// Base and points_spent are added, with a missing part counted as 0 and a non-object counted as 0.
// Sums clamp at INT64_MAX and INT64_MIN instead of wrapping.
TEST(FoundryActor, AttributeTotalAddsBothPartsAndSaturates) {
  EXPECT_EQ(
      attribute_total(json::parse(R"({"attributes": {"logic": {"base": 3, "points_spent": 2}}})"),
                      "logic"),
      5);
  EXPECT_EQ(
      attribute_total(json::parse(R"({"attributes": {"logic": {"points_spent": 2}}})"), "logic"),
      2);
  EXPECT_EQ(attribute_total(json::parse(R"({"attributes": {"logic": []}})"), "logic"), 0);
  EXPECT_EQ(
      attribute_total(
          json::parse(
              R"({"attributes": {"logic": {"base": 9223372036854775807, "points_spent": 1}}})"),
          "logic"),
      INT64_MAX);
  EXPECT_EQ(
      attribute_total(
          json::parse(
              R"({"attributes": {"logic": {"base": -9223372036854775808, "points_spent": -1}}})"),
          "logic"),
      INT64_MIN);
}

struct ItemsCase {
  const char* label;
  const char* character;
  const char* items;
};

// The id 7 is a number, so it never matches the text "7". allergy is listed twice, and the first
// entry wins. odd's name is not text, so its id is used as the name, and its type "Positive" does
// not equal "positive". plain has an empty name and no type.
constexpr const char* kQualityCatalogue = R"({"qualities": {"qualities": [
  {"id": 7, "name": "Number id", "type": "negative"},
  {"id": "toughness", "name": "Toughness", "type": "positive"},
  {"id": "allergy", "name": "Allergy", "type": "negative"},
  {"id": "allergy", "name": "Second Allergy", "type": "positive"},
  {"id": "odd", "name": 12, "type": "Positive"},
  {"id": "plain", "name": ""}
]}})";

// Cases worth tracing. A listed quality whose type is not exactly "positive" becomes DISADVANTAGE,
// while no type or no listing gives ADVANTAGE. A quality entry that is not an object yields empty
// names. Gear quantity defaults to 1 but an explicit 0 is kept. Contact loyalty and connection
// default to 1. language requires the category "Language" exactly, and native requires a boolean
// true. The native English at rank 5 and the float rank 2.0 both give 0 points.
TEST(FoundryActor, ItemsOfEachKindWithTheirDefaults) {
  const ItemsCase cases[] = {
      {"quality the catalogue lists", R"({"qualities": [{"quality_id": "toughness"}]})",
       R"([{"name": "Toughness", "system": {"category": "ADVANTAGE", "genesisID": "toughness"}, "type": "quality"}])"},
      {"first entry of an id decides", R"({"qualities": [{"quality_id": "allergy"}]})",
       R"([{"name": "Allergy", "system": {"category": "DISADVANTAGE", "genesisID": "allergy"}, "type": "quality"}])"},
      {"unlisted quality", R"({"qualities": [{"quality_id": "lucky"}]})",
       R"([{"name": "lucky", "system": {"category": "ADVANTAGE", "genesisID": "lucky"}, "type": "quality"}])"},
      {"name not text, type case-sensitive", R"({"qualities": [{"quality_id": "odd"}]})",
       R"([{"name": "odd", "system": {"category": "DISADVANTAGE", "genesisID": "odd"}, "type": "quality"}])"},
      {"empty name, no type", R"({"qualities": [{"quality_id": "plain"}]})",
       R"([{"name": "", "system": {"category": "ADVANTAGE", "genesisID": "plain"}, "type": "quality"}])"},
      {"ids that are no text never match", R"({"qualities": [{"quality_id": "7"}, "junk"]})",
       R"([{"name": "7", "system": {"category": "ADVANTAGE", "genesisID": "7"}, "type": "quality"},
           {"name": "", "system": {"category": "ADVANTAGE", "genesisID": ""}, "type": "quality"}])"},
      {"gear",
       R"({"gear": [{"name": "Ares Predator", "quantity": 3, "unit_cost": 750}, {"quantity": 0}, {}]})",
       R"([{"name": "Ares Predator", "system": {"cost": 750, "quantity": 3}, "type": "gear"},
           {"name": "", "system": {"cost": 0, "quantity": 0}, "type": "gear"},
           {"name": "", "system": {"cost": 0, "quantity": 1}, "type": "gear"}])"},
      {"contacts",
       R"({"contacts": [{"name": "Fixer", "loyalty": 3, "connection": 4, "notes": "Owes me"}, {}]})",
       R"([{"name": "Fixer", "system": {"connection": 4, "loyalty": 3, "notes": "Owes me"}, "type": "contact"},
           {"name": "", "system": {"connection": 1, "loyalty": 1, "notes": ""}, "type": "contact"}])"},
      {"knowledge skills", R"({"knowledge_skills": [
           {"name": "English", "category": "Language", "rank": 5, "is_native_language": true},
           {"name": "Gangs", "category": "Knowledge", "rank": 5, "is_native_language": "true"},
           {"name": "Sperethiel", "category": "language", "rank": 2.0}]})",
       R"([{"name": "English", "system": {"language": true, "native": true, "points": 0}, "type": "skill"},
           {"name": "Gangs", "system": {"language": false, "native": false, "points": 5}, "type": "skill"},
           {"name": "Sperethiel", "system": {"language": false, "native": false, "points": 0}, "type": "skill"}])"},
      {"lists that are no arrays add nothing",
       R"({"qualities": {}, "gear": "x", "contacts": 1, "knowledge_skills": null})", "[]"},
  };
  const json catalogue = json::parse(kQualityCatalogue);
  for (const auto& c : cases) {
    expect_same(build_foundry_actor(json::parse(c.character), catalogue)["items"],
                json::parse(c.items), c.label);
  }
}

// The output groups run quality, gear, contact, skill, whatever order the keys have in the input.
// Within a group, entries keep their array order.
TEST(FoundryActor, ItemGroupsComeInTheirFixedOrder) {
  const json character = json::parse(R"({
    "knowledge_skills": [{"name": "k1"}, {"name": "k2"}],
    "contacts": [{"name": "c1"}],
    "gear": [{"name": "g1"}],
    "qualities": [{"quality_id": "q1"}, {"quality_id": "q2"}]
  })");
  const json actor = build_foundry_actor(character, json::object());
  std::vector<std::string> order;
  for (const json& item : actor["items"]) {
    order.push_back(item["type"].get<std::string>() + ":" + item["name"].get<std::string>());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"quality:q1", "quality:q2", "gear:g1", "contact:c1",
                                             "skill:k1", "skill:k2"}));
}

// If qualities is not an object, or its inner qualities is not an array, or the catalogue is not
// an object, then nothing is listed. A quality then takes its id as its name and the ADVANTAGE
// category.
TEST(FoundryActor, QualityCatalogueOfTheWrongShapeListsNothing) {
  for (const char* catalogue :
       {R"({"qualities": []})", R"({"qualities": {"qualities": {}}})", "7"}) {
    const json actor = build_foundry_actor(
        json::parse(R"({"qualities": [{"quality_id": "allergy"}]})"), json::parse(catalogue));
    EXPECT_EQ(actor["items"][0]["name"], "allergy") << catalogue;
    EXPECT_EQ(actor["items"][0]["system"]["category"], "ADVANTAGE") << catalogue;
  }
}

// The second check pins that write_pretty keeps the decimal in 6.0 and uses four-space nesting for
// essence in the default actor.
TEST(FoundryActor, FullDocumentInItsExactPrettyBytes) {
  const json actor = build_foundry_actor(testing::fixture_json("actor_character.json"),
                                         testing::fixture_json("actor_catalogue.json"));
  EXPECT_EQ(mg::host::json::write_pretty(actor), testing::read_fixture("actor_pretty.json"));
  EXPECT_NE(mg::host::json::write_pretty(build_foundry_actor(json::object(), json::object()))
                .find("\n    \"essence\": 6.0,\n"),
            std::string::npos);
}

}  // namespace
}  // namespace mg::host
