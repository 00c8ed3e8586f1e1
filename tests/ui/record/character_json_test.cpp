/*
 * Tests the JSON form of a CharacterState written by write_character and read back by
 * read_character. full_character fills every part of the record, and edited applies JSON-pointer
 * edits to its written document to build test inputs. Accepted variants are read and written again
 * to show how they normalise. Refused ones must yield an exact error that names the field by its
 * path, as in a.b[0].c, then says what was found and what was expected. A missing field is named
 * under its parent.
 */
#include "src/record/character_json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace mg::ui {
namespace {

using nlohmann::json;

// Puts a value in every part of the record: a present magic attribute beside an absent resonance,
// one specialization present and one absent, and one element in each list, so the round trip and
// the edit cases reach every kind of field.
CharacterState full_character() {
  CharacterState c;
  // The same id appears below in upper-case, braced, urn and bare spellings, all of which must
  // read back to this form.
  c.id = *parse_uuid("8c2f4a10-5b3e-4d21-9f6a-0e7d1c2b3a49");
  c.meta = {"Kira",
            MetatypeId::Elf,
            "Face",
            "female",
            {"Seattle", "tall", "calm", "owes"},
            {"Violence", "Drugs"}};
  c.priorities = {PriorityRank::A, PriorityRank::B, PriorityRank::C,
                  PriorityRank::D, PriorityRank::E, MagicResonanceType::FullMagician};
  c.attributes.body = {2, 3};
  c.attributes.magic = AttributeValue{4, 1};
  c.attributes.essence = 5;
  c.skills.athletics = {4, "Running"};
  c.skills.tasking = {12, std::nullopt};
  c.qualities = {{"ambidextrous", "left"}};
  c.gear = {{"armor_jacket", "Armor Jacket", 2, 1000, "worn"}};
  c.contacts = {{"Mona", "Fixer", 3, 4, "owes"}};
  c.knowledge_skills = {{"Sperethiel", KnowledgeCategory::Language, 4, true}};
  c.karma = {50, 7, 3};
  c.nuyen = {281000, 2000};
  return c;
}

// Written fresh on each call, so edits never touch a shared document.
json full_document() { return write_character(full_character()); }

// Pins the exact text and every default: a default attribute is base 1 with nothing spent, essence
// is 6, the karma total starts at 50, and magic, resonance and specializations are left out
// entirely. The key order is fixed and not sorted, with priorities ahead of attributes.
TEST(CharacterJson, DefaultRecordCompactForm) {
  // The nine core attributes share one default text and the nineteen skills another, so each
  // string is spliced in repeatedly.
  const std::string attribute = R"({"base":1,"points_spent":0})";
  const std::string skill = R"({"rank":0})";
  const std::string expected =
      R"({"id":"00000000-0000-0000-0000-000000000000",)"
      R"("meta":{"name":"","metatype":"Human","archetype":"","gender":"",)"
      R"("history":{"background":"","appearance":"","personality":"","notes":""},)"
      R"("table_comfort":[]},)"
      R"("priorities":{"metatype":"Unassigned","attributes":"Unassigned","skills":"Unassigned",)"
      R"("magic_resonance":"Unassigned","resources":"Unassigned","magic_type":"Mundane"},)"
      R"("attributes":{"body":)" +
      attribute + R"(,"agility":)" + attribute + R"(,"reaction":)" + attribute + R"(,"strength":)" +
      attribute + R"(,"willpower":)" + attribute + R"(,"logic":)" + attribute + R"(,"intuition":)" +
      attribute + R"(,"charisma":)" + attribute + R"(,"edge":)" + attribute +
      R"(,"essence":6},)"
      R"("skills":{"astral":)" +
      skill + R"(,"athletics":)" + skill + R"(,"biotech":)" + skill + R"(,"close_combat":)" +
      skill + R"(,"con":)" + skill + R"(,"conjuring":)" + skill + R"(,"cracking":)" + skill +
      R"(,"electronics":)" + skill + R"(,"enchanting":)" + skill + R"(,"engineering":)" + skill +
      R"(,"exotic_weapons":)" + skill + R"(,"firearms":)" + skill + R"(,"influence":)" + skill +
      R"(,"outdoors":)" + skill + R"(,"perception":)" + skill + R"(,"piloting":)" + skill +
      R"(,"sorcery":)" + skill + R"(,"stealth":)" + skill + R"(,"tasking":)" + skill +
      R"(},)"
      R"("qualities":[],"gear":[],"contacts":[],"knowledge_skills":[],)"
      R"("karma":{"total":50,"spent":0,"karma_to_nuyen":0},"nuyen":{"total":0,"spent":0}})";
  EXPECT_EQ(write_character(CharacterState{}).dump(), expected);
}

TEST(CharacterJson, RecordsRoundTripThroughValueAndText) {
  // Both the default and the full record must come back equal, from the written value and from its
  // re-parsed text.
  for (const CharacterState& character : {CharacterState{}, full_character()}) {
    const auto written = write_character(character);
    const auto from_ordered = read_character(written);
    ASSERT_TRUE(from_ordered) << from_ordered.error();
    EXPECT_EQ(*from_ordered, character);
    // Parsing the text into nlohmann::json sorts the keys, so reading must not depend on key
    // order.
    const auto from_text = read_character(json::parse(written.dump()));
    ASSERT_TRUE(from_text) << from_text.error();
    EXPECT_EQ(*from_text, character);
  }
}

// Present optionals are written as their value; absent ones leave their key out instead of writing
// null, and an absent specialization drops only its own key, keeping rank.
TEST(CharacterJson, WritesPresentOptionalsAndLeavesAbsentOnesOut) {
  const json document = full_document();
  EXPECT_EQ(document["attributes"]["magic"], json::parse(R"({"base":4,"points_spent":1})"));
  EXPECT_FALSE(document["attributes"].contains("resonance"));
  EXPECT_EQ(document["skills"]["athletics"],
            json::parse(R"({"rank":4,"specialization":"Running"})"));
  EXPECT_EQ(document["skills"]["tasking"], json::parse(R"({"rank":12})"));
  EXPECT_EQ(document["knowledge_skills"][0],
            json::parse(R"({"name":"Sperethiel","category":"Language","rank":4,)"
                        R"("is_native_language":true})"));
}

// One change to the full document: the value at `pointer` replaced by `value` (JSON text), or
// removed when `value` is empty.
struct Edit {
  std::string pointer;
  std::string value;
};

// Edits apply in order to a fresh full document, so a later edit sees the earlier ones; erasing
// goes through the parent pointer because erase works by key on the containing object.
json edited(const std::vector<Edit>& edits) {
  json document = full_document();
  for (const Edit& edit : edits) {
    const json::json_pointer pointer(edit.pointer);
    if (edit.value.empty()) {
      document[pointer.parent_pointer()].erase(pointer.back());
    } else {
      // Assigning through a pointer creates a missing key, which is how the extra-key cases add
      // /version or /karma/Total.
      document[pointer] = json::parse(edit.value);
    }
  }
  return document;
}

struct AcceptedCase {
  const char* name;
  std::vector<Edit> edits;
  std::string pointer;   // where to look in the document written back from the record read
  std::string expected;  // JSON text of the value there, empty for "key absent"
};

TEST(CharacterJson, ReadingAccepts) {
  // A number is accepted whenever its value is an integer in range, whatever the spelling: 5.0,
  // 1e2 and -0.0 read as 5, 100 and 0. Ranges are only those of the storage type, so rank 40 and
  // quantity 0 pass. An enum may be its name or a one-key object with a null value. The id may be
  // upper case, braced, urn-prefixed or bare; it is written back lower-case and hyphenated, and
  // its version digit is not checked. Null or absent optionals and unknown keys read as absent,
  // and unknown keys are not written back.
  const std::vector<AcceptedCase> cases = {
      {"u8 top", {{"/contacts/0/loyalty", "255"}}, "/contacts/0/loyalty", "255"},
      {"u8 bottom", {{"/attributes/essence", "0"}}, "/attributes/essence", "0"},
      {"u32 top", {{"/gear/0/quantity", "4294967295"}}, "/gear/0/quantity", "4294967295"},
      {"i32 bottom", {{"/karma/total", "-2147483648"}}, "/karma/total", "-2147483648"},
      {"i32 top", {{"/nuyen/total", "2147483647"}}, "/nuyen/total", "2147483647"},
      {"negative cost", {{"/gear/0/unit_cost", "-5"}}, "/gear/0/unit_cost", "-5"},
      {"zero fraction", {{"/attributes/essence", "5.0"}}, "/attributes/essence", "5"},
      {"exponent", {{"/skills/con/rank", "1e2"}}, "/skills/con/rank", "100"},
      {"negative zero", {{"/karma/spent", "-0.0"}}, "/karma/spent", "0"},
      {"rank beyond the game", {{"/skills/con/rank", "40"}}, "/skills/con/rank", "40"},
      {"quantity zero", {{"/gear/0/quantity", "0"}}, "/gear/0/quantity", "0"},
      {"variant name", {{"/meta/metatype", R"("Troll")"}}, "/meta/metatype", R"("Troll")"},
      {"variant object", {{"/meta/metatype", R"({"Dwarf":null})"}}, "/meta/metatype", R"("Dwarf")"},
      {"category object",
       {{"/knowledge_skills/0/category", R"({"Knowledge":null})"}},
       "/knowledge_skills/0/category",
       R"("Knowledge")"},
      {"id upper case",
       {{"/id", R"("8C2F4A10-5B3E-4D21-9F6A-0E7D1C2B3A49")"}},
       "/id",
       R"("8c2f4a10-5b3e-4d21-9f6a-0e7d1c2b3a49")"},
      {"id braced",
       {{"/id", R"("{8c2f4a10-5b3e-4d21-9f6a-0e7d1c2b3a49}")"}},
       "/id",
       R"("8c2f4a10-5b3e-4d21-9f6a-0e7d1c2b3a49")"},
      {"id urn",
       {{"/id", R"("urn:uuid:8c2f4a10-5b3e-4d21-9f6a-0e7d1c2b3a49")"}},
       "/id",
       R"("8c2f4a10-5b3e-4d21-9f6a-0e7d1c2b3a49")"},
      {"id bare",
       {{"/id", R"("8C2F4A105B3E4D219F6A0E7D1C2B3A49")"}},
       "/id",
       R"("8c2f4a10-5b3e-4d21-9f6a-0e7d1c2b3a49")"},
      {"id version not examined",
       {{"/id", R"("8c2f4a10-5b3e-0d21-9f6a-0e7d1c2b3a49")"}},
       "/id",
       R"("8c2f4a10-5b3e-0d21-9f6a-0e7d1c2b3a49")"},
      {"null specialization",
       {{"/skills/athletics/specialization", "null"}},
       "/skills/athletics/specialization",
       ""},
      {"missing specialization",
       {{"/skills/athletics/specialization", ""}},
       "/skills/athletics/specialization",
       ""},
      {"null magic", {{"/attributes/magic", "null"}}, "/attributes/magic", ""},
      {"resonance present",
       {{"/attributes/resonance", R"({"base":3,"points_spent":0})"}},
       "/attributes/resonance",
       R"({"base":3,"points_spent":0})"},
      {"extra key on top", {{"/version", "2"}}, "/version", ""},
      {"extra key nested", {{"/gear/0/colour", R"("red")"}}, "/gear/0/colour", ""},
      {"extra key deep", {{"/meta/history/age", "31"}}, "/meta/history/age", ""},
  };
  // Each case reads the edited document, writes the record back and looks at one pointer, so
  // normalisation is checked on the output.
  for (const AcceptedCase& c : cases) {
    const auto read = read_character(edited(c.edits));
    ASSERT_TRUE(read) << c.name << ": " << read.error();
    const json written = write_character(*read);
    const json::json_pointer pointer(c.pointer);
    if (c.expected.empty()) {
      // An empty expected value means the key must be gone from what was written back.
      EXPECT_FALSE(written.contains(pointer)) << c.name;
    } else {
      ASSERT_TRUE(written.contains(pointer)) << c.name;
      EXPECT_EQ(written[pointer], json::parse(c.expected)) << c.name;
    }
  }
}

TEST(CharacterJson, ReadsADocumentInTheOtherAcceptedForms) {
  std::ifstream file(MG_RECORD_SEED);
  // With exceptions off, bad text yields a discarded value instead of throwing, which the next
  // line checks before reading.
  const json document = json::parse(file, nullptr, false);
  ASSERT_FALSE(document.is_discarded());
  const auto read = read_character(document);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(format_uuid(read->id), "8c2f4a10-5b3e-4d21-9f6a-0e7d1c2b3a49");
  EXPECT_EQ(read->meta.metatype, MetatypeId::Elf);
  EXPECT_EQ(read->attributes.essence, 6);
  EXPECT_EQ(read->attributes.magic, (AttributeValue{2, 0}));
  EXPECT_EQ(read->attributes.resonance, std::nullopt);
  EXPECT_EQ(read->skills.stealth.rank, 10);
  EXPECT_EQ(read->skills.tasking.specialization, std::nullopt);
  EXPECT_EQ(read->gear[0].unit_cost, -1000);
}

struct RefusedCase {
  const char* name;
  std::vector<Edit> edits;
  std::string error;
};

TEST(CharacterJson, ReadingRefusesWithTheFieldNamed) {
  const std::string u8_range = "expected an integer from 0 to 255";
  const std::string i32_range = "expected an integer from -2147483648 to 2147483647";
  const std::string metatypes = "expected one of Human, Elf, Dwarf, Ork, Troll";
  // Out-of-range integers quote the number as written and the full range of the field's type, and
  // non-integral or exponent forms are quoted as floating point, 1e3 as 1000.0. A wrong JSON kind
  // is reported as "invalid type", and the right kind with unknown content as "invalid value".
  // Enum names match exactly, so "elf", "human" and the display label "Full Magician" fail. An
  // object form fails unless it has one known key with a null value.
  const std::vector<RefusedCase> cases = {
      {"u8 over",
       {{"/contacts/0/loyalty", "256"}},
       "`contacts[0].loyalty`: invalid value: integer `256`, " + u8_range},
      {"u8 negative",
       {{"/attributes/body/base", "-1"}},
       "`attributes.body.base`: invalid value: integer `-1`, " + u8_range},
      {"u8 far over",
       {{"/skills/con/rank", "18446744073709551615"}},
       "`skills.con.rank`: invalid value: integer `18446744073709551615`, " + u8_range},
      {"u32 negative",
       {{"/gear/0/quantity", "-1"}},
       "`gear[0].quantity`: invalid value: integer `-1`, expected an integer from 0 to 4294967295"},
      {"u32 over",
       {{"/gear/0/quantity", "4294967296"}},
       "`gear[0].quantity`: invalid value: integer `4294967296`, expected an integer from 0 to "
       "4294967295"},
      {"i32 over",
       {{"/karma/total", "2147483648"}},
       "`karma.total`: invalid value: integer `2147483648`, " + i32_range},
      {"i32 under",
       {{"/nuyen/spent", "-2147483649"}},
       "`nuyen.spent`: invalid value: integer `-2147483649`, " + i32_range},
      {"fraction",
       {{"/attributes/essence", "6.5"}},
       "`attributes.essence`: invalid value: floating point `6.5`, " + u8_range},
      {"exponent over",
       {{"/attributes/essence", "1e3"}},
       "`attributes.essence`: invalid value: floating point `1000.0`, " + u8_range},
      {"number as text",
       {{"/gear/0/unit_cost", R"("5")"}},
       "`gear[0].unit_cost`: invalid type: string \"5\", " + i32_range},
      {"integer as boolean",
       {{"/karma/spent", "true"}},
       "`karma.spent`: invalid type: boolean `true`, " + i32_range},
      {"lower-case variant",
       {{"/meta/metatype", R"("elf")"}},
       "`meta.metatype`: invalid value: string \"elf\", " + metatypes},
      {"human",
       {{"/meta/metatype", R"("human")"}},
       "`meta.metatype`: invalid value: string \"human\", " + metatypes},
      {"display label",
       {{"/priorities/magic_type", R"("Full Magician")"}},
       "`priorities.magic_type`: invalid value: string \"Full Magician\", expected one of Mundane, "
       "FullMagician, AspectedMagician, MysticAdept, Adept, Technomancer"},
      {"variant object with value",
       {{"/meta/metatype", R"({"Elf":1})"}},
       "`meta.metatype`: invalid type: object, " + metatypes},
      {"variant object of two",
       {{"/meta/metatype", R"({"Elf":null,"Ork":null})"}},
       "`meta.metatype`: invalid type: object, " + metatypes},
      {"variant object of an unknown name",
       {{"/meta/metatype", R"({"elf":null})"}},
       "`meta.metatype`: invalid type: object, " + metatypes},
      {"unknown rank",
       {{"/priorities/skills", R"("F")"}},
       "`priorities.skills`: invalid value: string \"F\", expected one of A, B, C, D, E, "
       "Unassigned"},
      {"bad id",
       {{"/id", R"("8c2f4a10-5b3e-4d21-9f6a")"}},
       "`id`: invalid value: string \"8c2f4a10-5b3e-4d21-9f6a\", expected a UUID"},
      {"id as number", {{"/id", "7"}}, "`id`: invalid type: integer `7`, expected a UUID"},
      {"null text", {{"/meta/name", "null"}}, "`meta.name`: invalid type: null, expected a string"},
      {"null list", {{"/gear", "null"}}, "`gear`: invalid type: null, expected an array"},
      {"boolean as number",
       {{"/knowledge_skills/0/is_native_language", "1"}},
       "`knowledge_skills[0].is_native_language`: invalid type: integer `1`, expected a boolean"},
      {"list as object",
       {{"/meta/table_comfort", "{}"}},
       "`meta.table_comfort`: invalid type: object, expected an array"},
      {"list element",
       {{"/meta/table_comfort/1", "3"}},
       "`meta.table_comfort[1]`: invalid type: integer `3`, expected a string"},
      {"record as array",
       {{"/nuyen", "[0,0]"}},
       "`nuyen`: invalid type: array, expected struct NuyenBudget"},
      {"optional of wrong kind",
       {{"/attributes/magic", "5"}},
       "`attributes.magic`: invalid type: integer `5`, expected struct AttributeValue or null"},
      {"missing nuyen", {{"/nuyen", ""}}, "missing field `nuyen`"},
      {"missing list", {{"/knowledge_skills", ""}}, "missing field `knowledge_skills`"},
      {"missing nested", {{"/meta/history/notes", ""}}, "`meta.history`: missing field `notes`"},
      {"missing skill", {{"/skills/tasking", ""}}, "`skills`: missing field `tasking`"},
      {"first missing in declared order",
       {{"/nuyen", ""}, {"/meta", ""}, {"/id", ""}},
       "missing field `id`"},
      {"present fault before missing",
       {{"/meta", ""}, {"/nuyen/total", R"("x")"}},
       "`nuyen.total`: invalid type: string \"x\", " + i32_range},
      {"first present fault",
       {{"/gear/0/quantity", "-1"}, {"/meta/name", "1"}},
       "`meta.name`: invalid type: integer `1`, expected a string"},
      {"keys match case",
       {{"/karma/Total", "50"}, {"/karma/total", ""}},
       "`karma`: missing field `total`"},
  };
  // In the last cases, the first missing field in declared order is named: id ahead of meta and
  // nuyen. A wrong value in a present field is reported over a missing field. meta.name is
  // reported over gear[0].quantity. Keys match case, so Total does not stand in for total.
  for (const RefusedCase& c : cases) {
    const auto read = read_character(edited(c.edits));
    ASSERT_FALSE(read) << c.name;
    EXPECT_EQ(read.error(), c.error) << c.name;
  }
}

// Only an object can be a record: any other top-level value is refused as an invalid type with no
// path, and the empty object fails on its first missing field, id.
TEST(CharacterJson, ReadingRefusesEverythingButAnObject) {
  const std::string expected = ", expected struct CharacterState";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[]", "invalid type: array" + expected},
      {R"(["00000000-0000-0000-0000-000000000000"])", "invalid type: array" + expected},
      {R"("character")", "invalid type: string \"character\"" + expected},
      {"null", "invalid type: null" + expected},
      {"true", "invalid type: boolean `true`" + expected},
      {"12", "invalid type: integer `12`" + expected},
      {"{}", "missing field `id`"},
  };
  for (const auto& [text, error] : cases) {
    const auto read = read_character(json::parse(text));
    ASSERT_FALSE(read) << text;
    EXPECT_EQ(read.error(), error) << text;
  }
}

// The top-level values in written order, packed into an array, are refused like any other array,
// since fields are only read by key.
TEST(CharacterJson, ReadingRefusesTheFieldValuesAsAnArray) {
  const json document = full_document();
  json positional = json::array();
  for (const auto& [key, value] : document.items()) positional.push_back(value);
  // Eleven top-level fields, so the array holds every value of the record.
  ASSERT_EQ(positional.size(), 11u);
  const auto read = read_character(positional);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), "invalid type: array, expected struct CharacterState");
}

}  // namespace
}  // namespace mg::ui
