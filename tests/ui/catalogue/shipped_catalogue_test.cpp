// The five files shipped in the bundle: their bytes, their form and their content.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "src/catalogue/catalogue_reader.h"
#include "src/catalogue/game_data_writer.h"
#include "src/catalogue/record_fields.h"

namespace mg::ui {
namespace {

// Names of the shipped files, read from the directory given by MG_DATA_DIR; the byte test checks
// them in this order.
const char* const kFiles[] = {"priorities.json", "metatypes.json", "skills.json", "qualities.json",
                              "gear.json"};

// Reads a file whole in binary mode, so CR bytes reach the checks unchanged; a file that cannot be
// opened gives an empty string, which the size assertion in the byte test catches.
std::string file_text(const std::string& name) {
  std::ifstream in(std::string(MG_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Parses a shipped file and, on failure, records a non-fatal failure carrying the reader's
// message. It then returns a default Record, so the calling test keeps running and its later
// checks report the mismatches.
template <class Record>
Record read_shipped(const std::string& name) {
  Result<Record> result = read_catalogue<Record>(file_text(name));
  EXPECT_TRUE(result) << name << ": " << result.error();
  return result ? *result : Record{};
}

// Every file must be printable ASCII with each line, including the last, ended by CR LF, and with
// no other control bytes such as tabs.
TEST(ShippedCatalogue, BytesArePlainAsciiWithCrlfLines) {
  for (const char* name : kFiles) {
    const std::string text = file_text(name);
    // ASSERT leaves the whole test, so a missing or near-empty file also stops the checks for the
    // files listed after it.
    ASSERT_GT(text.size(), 2u) << name;
    // These prefix bytes would also fail the byte loop below, but checking them first gives a
    // failure of their own.
    EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF")) << name;
    EXPECT_TRUE(text.ends_with("}\r\n")) << name;
    // No null literal may appear anywhere, so unset optional fields must be left out rather than
    // written as null; the search also matches those four letters inside strings.
    EXPECT_EQ(text.find("null"), std::string::npos) << name;
    // The first bad byte ends the test, naming its file and offset. For example, a lone LF at
    // offset 10 fails because offset 9 is not CR.
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      ASSERT_TRUE((byte >= 0x20 && byte < 0x7F) || byte == '\r' || byte == '\n')
          << name << " byte " << i;
      // LF needs a CR just before it and CR needs an LF just after it, so a bare LF, a bare CR and
      // a CR as the last byte all fail.
      if (byte == '\n') {
        ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << name << " byte " << i;
      }
      if (byte == '\r') {
        ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << name << " byte " << i;
      }
    }
  }
}

// Every object holds exactly the keys of its record, in field order (`essence_cost` may be
// absent); rows are keyed by letter.
template <json::Record Record>
void expect_record_form(const nlohmann::ordered_json& value, const std::string& where);

// Traits that let expect_form tell vectors from other types, and let expect_record_form accept a
// missing key only for an optional member.
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Checks JSON shape against the type T carried by the pointer argument, which is always null and
// exists only for deduction. Records go to expect_record_form, types with a mapped_type are keyed
// maps whose values are each checked, and vectors are checked element by element. Other types,
// optionals and scalars included, are not checked. Each level extends the path, giving for example
// gear.json.categories[0].gear[1].
template <class T>
void expect_form(const nlohmann::ordered_json& value, const std::string& where, const T*) {
  if constexpr (json::Record<T>) {
    expect_record_form<T>(value, where);
  } else if constexpr (requires { typename T::mapped_type; }) {
    ASSERT_TRUE(value.is_object()) << where;
    // Only the values are checked here; the keys themselves, such as the priority letters, are not
    // compared against any list.
    for (const auto& [key, row] : value.items()) {
      expect_form(row, where + "." + key, static_cast<const typename T::mapped_type*>(nullptr));
    }
  } else if constexpr (IsList<T>::value) {
    ASSERT_TRUE(value.is_array()) << where;
    for (std::size_t i = 0; i < value.size(); ++i) {
      expect_form(value[i], where + "[" + std::to_string(i) + "]",
                  static_cast<const typename T::value_type*>(nullptr));
    }
  }
}

// Walks the object's keys in step with the record's fields. A field whose key is the current key
// is checked, and the walk moves on. Any other field must be optional, since only then may its key
// be absent, and keys left at the end are extras. With fields a, b and keys b, a: a is reported as
// lacking, b matches, then a is left over as an extra, so keys out of order fail.
template <json::Record Record>
void expect_record_form(const nlohmann::ordered_json& value, const std::string& where) {
  ASSERT_TRUE(value.is_object()) << where;
  // ordered_json keeps keys in the order of the file text, which is what lets this walk check key
  // order.
  auto member = value.items().begin();
  // A default record supplies only the field keys and member types to the visitor; its values are
  // never read.
  const Record sample{};
  visit_fields(sample, [&]<class Member>(std::string_view key, const Member&) {
    if (member != value.items().end() && member.key() == key) {
      expect_form(member.value(), where + "." + std::string(key),
                  static_cast<const Member*>(nullptr));
      ++member;
    } else {
      EXPECT_TRUE(IsOptional<Member>::value) << where << " lacks " << key;
    }
  });
  // Only the first leftover key is named in the message.
  EXPECT_TRUE(member == value.items().end()) << where << " has the extra key " << member.key();
}

// Requires each file to be exactly the two-space dump of its own parse, with CRLF lines, so any
// other spacing or number spelling fails. For example, 0.10 in the file parses to the same value
// but dumps as 0.1, and the comparison fails.
template <class Record>
void expect_pretty_object_form(const std::string& name) {
  const std::string text = file_text(name);
  const nlohmann::ordered_json value = nlohmann::ordered_json::parse(text);
  expect_record_form<Record>(value, name);
  std::string pretty = value.dump(2);
  std::string crlf;
  // dump writes bare LF and no final newline, so each LF becomes CR LF here and one more CR LF is
  // appended below, matching the ending the byte test requires.
  for (char c : pretty) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(crlf + "\r\n", text) << name << " is not in two-space pretty form";
}

TEST(ShippedCatalogue, FilesAreTheObjectFormWithKeysInRecordOrder) {
  expect_pretty_object_form<PriorityTableData>("priorities.json");
  expect_pretty_object_form<MetatypeListData>("metatypes.json");
  expect_pretty_object_form<SkillListData>("skills.json");
  expect_pretty_object_form<QualityListData>("qualities.json");
  expect_pretty_object_form<GearListData>("gear.json");
  // The first row key in the file text itself must be A.
  EXPECT_EQ(nlohmann::ordered_json::parse(file_text("priorities.json"))["rows"].begin().key(), "A");
}

TEST(ShippedCatalogue, PriorityRows) {
  const PriorityTableData table = read_shipped<PriorityTableData>("priorities.json");
  // Each row's magic choices share one rating, except aspected, which is one higher; options(4)
  // gives the ratings 4, 5, 4, 4, 4 in this order.
  const auto options = [](std::uint8_t rating) {
    return std::vector<MagicResonanceOption>{{"full_magician", rating},
                                             {"aspected", std::uint8_t(rating + 1)},
                                             {"mystic_adept", rating},
                                             {"adept", rating},
                                             {"technomancer", rating}};
  };
  // Gives every listed metatype the same adjustment points; the ids are moved out of the by-value
  // vector.
  const auto entries = [](std::vector<std::string> ids, std::uint8_t points) {
    std::vector<MetatypePriorityEntry> list;
    for (std::string& id : ids) list.push_back({std::move(id), points});
    return list;
  };
  const std::vector<std::string> all = {"dwarf", "elf", "human", "ork", "troll"};
  std::map<std::string, PriorityRowData> expected;
  // Rows A and B leave out some metatypes, and row E offers only mundane, at rating 0.
  expected["A"] = {entries({"dwarf", "ork", "troll"}, 13), 24, 32, 450000, options(4)};
  expected["B"] = {entries({"dwarf", "elf", "ork", "troll"}, 11), 16, 24, 275000, options(3)};
  expected["C"] = {entries(all, 9), 12, 20, 150000, options(2)};
  expected["D"] = {entries(all, 4), 8, 16, 50000, options(1)};
  expected["E"] = {entries(all, 1), 2, 10, 8000, {{"mundane", 0}}};
  for (const auto& [letter, row] : expected) {
    ASSERT_TRUE(table.rows.contains(letter)) << letter;
    EXPECT_EQ(table.rows.at(letter), row) << letter;
  }
  // An exact count, so an extra row in the file fails even when every expected row matched.
  EXPECT_EQ(table.rows.size(), 5u);
}

TEST(ShippedCatalogue, MetatypesWithTheirMaxima) {
  const struct {
    const char* id;
    const char* name;
    // Maxima in the order of the ranges array below: body, agility, reaction, strength, willpower,
    // logic, intuition, charisma, edge. Every minimum is expected to be 1.
    std::uint8_t max[9];
    std::vector<std::string> racial;
  } expected[] = {
      {"human", "Human", {6, 6, 6, 6, 6, 6, 6, 6, 7}, {}},
      {"elf", "Elf", {6, 7, 6, 6, 6, 6, 6, 8, 6}, {"Low-light Vision"}},
      {"dwarf", "Dwarf", {7, 6, 5, 8, 7, 6, 6, 6, 6}, {"Toxin Resistance", "Thermographic Vision"}},
      {"ork", "Ork", {8, 6, 6, 8, 6, 6, 6, 5, 6}, {"Low-light Vision", "Built Tough 1"}},
      {"troll",
       "Troll",
       {9, 5, 6, 9, 6, 6, 6, 5, 6},
       {"Dermal Deposits", "Thermographic Vision", "Built Tough 2"}},
  };
  const MetatypeListData list = read_shipped<MetatypeListData>("metatypes.json");
  // Asserted so the indexing by i stays inside the list; the metatypes must appear in the order
  // given here.
  ASSERT_EQ(list.metatypes.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const MetatypeData& m = list.metatypes[i];
    const auto& e = expected[i];
    EXPECT_EQ(m.id, e.id);
    EXPECT_EQ(m.name, e.name);
    EXPECT_EQ(m.racial_qualities, e.racial);
    const AttributeRange* ranges[] = {
        &m.attributes.body,      &m.attributes.agility,   &m.attributes.reaction,
        &m.attributes.strength,  &m.attributes.willpower, &m.attributes.logic,
        &m.attributes.intuition, &m.attributes.charisma,  &m.attributes.edge};
    for (std::size_t a = 0; a < 9; ++a) {
      EXPECT_EQ(*ranges[a], (AttributeRange{1, e.max[a]})) << e.id << " attribute " << a;
    }
  }
}

// Ids in alphabetical order, each paired with its linked attribute; only index 3, close_combat,
// has its name and description checked word for word.
TEST(ShippedCatalogue, SkillsInRecordOrder) {
  const std::pair<const char*, const char*> expected[] = {
      {"astral", "magic"},         {"athletics", "agility"},      {"biotech", "logic"},
      {"close_combat", "agility"}, {"con", "charisma"},           {"conjuring", "magic"},
      {"cracking", "logic"},       {"electronics", "logic"},      {"enchanting", "magic"},
      {"engineering", "logic"},    {"exotic_weapons", "agility"}, {"firearms", "agility"},
      {"influence", "charisma"},   {"outdoors", "intuition"},     {"perception", "intuition"},
      {"piloting", "reaction"},    {"sorcery", "magic"},          {"stealth", "agility"},
      {"tasking", "resonance"},
  };
  const SkillListData list = read_shipped<SkillListData>("skills.json");
  // Asserted first, so the indexing below stays inside the list and the 19 skills match in order.
  ASSERT_EQ(list.skills.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(list.skills[i].id, expected[i].first) << i;
    EXPECT_EQ(list.skills[i].attribute, expected[i].second) << i;
    EXPECT_FALSE(list.skills[i].name.empty()) << i;
    EXPECT_FALSE(list.skills[i].description.empty()) << i;
  }
  EXPECT_EQ(list.skills[3].name, "Close Combat");
  EXPECT_EQ(list.skills[3].description, "Melee and unarmed fighting techniques.");
}

// The qualities must be the 36 positive ids followed by the 34 negative ids, each in exactly this
// order. The negative list is not alphabetical; for example, the allergy_uncommon entries come
// before the allergy_common ones.
TEST(ShippedCatalogue, QualitiesPositiveThenNegative) {
  const char* const positive[] = {"analytical_mind",
                                  "aptitude",
                                  "astral_chameleon",
                                  "bilingual",
                                  "blandness",
                                  "catlike",
                                  "codeslinger",
                                  "combat_sense",
                                  "common_sense",
                                  "contactless",
                                  "danger_sense",
                                  "dedicated_spellslinger",
                                  "eagle_eye",
                                  "elemental_body",
                                  "empathy",
                                  "exceptional_attribute",
                                  "focused_concentration",
                                  "high_pain_tolerance",
                                  "home_ground",
                                  "indomitable",
                                  "juryrigger",
                                  "linguistic",
                                  "lucky",
                                  "mentor_spirit",
                                  "natural_hardening",
                                  "nimble_fingers",
                                  "perceptive",
                                  "photographic_memory",
                                  "quick_healer",
                                  "resistance_to_pathogens_toxins",
                                  "sensei",
                                  "spirit_affinity",
                                  "strive",
                                  "tough_as_nails_physical",
                                  "toxin_resistance",
                                  "will_to_live"};
  const char* const negative[] = {"addiction_mild",
                                  "addiction_moderate",
                                  "addiction_severe",
                                  "allergy_uncommon_mild",
                                  "allergy_uncommon_moderate",
                                  "allergy_uncommon_severe",
                                  "allergy_common_mild",
                                  "allergy_common_moderate",
                                  "combat_paralysis",
                                  "dependents",
                                  "distinctive_style",
                                  "emotional_attachment",
                                  "flashbacks",
                                  "gremlins",
                                  "impassive",
                                  "impaired_attribute",
                                  "in_debt",
                                  "insomnia",
                                  "intolerance",
                                  "loss_of_confidence",
                                  "low_pain_tolerance",
                                  "nasty_troll",
                                  "no_mans_land",
                                  "overconfident",
                                  "prejudiced_biased",
                                  "prejudiced_outspoken",
                                  "sinner_national",
                                  "sinner_corporate",
                                  "socially_awkward",
                                  "spirited",
                                  "uncouth",
                                  "uneducated",
                                  "unlucky",
                                  "vindictive"};
  // Exactly these ids have levels, with these maxima; every other quality must have has_levels
  // false and max_level 1.
  const std::map<std::string, std::uint8_t> levelled = {{"combat_sense", 3},
                                                        {"focused_concentration", 6},
                                                        {"high_pain_tolerance", 3},
                                                        {"indomitable", 3},
                                                        {"perceptive", 2},
                                                        {"resistance_to_pathogens_toxins", 2},
                                                        {"tough_as_nails_physical", 3},
                                                        {"will_to_live", 3},
                                                        {"dependents", 3},
                                                        {"gremlins", 4},
                                                        {"in_debt", 10}};
  // Costs pinned exactly; every other quality's cost must fall in the range checked below.
  const std::map<std::string, std::int32_t> given_costs = {{"quick_healer", 3},
                                                           {"will_to_live", 3},
                                                           {"dependents", 3},
                                                           {"emotional_attachment", 3},
                                                           {"impaired_attribute", 3},
                                                           {"prejudiced_biased", 3},
                                                           {"aptitude", 14},
                                                           {"elemental_body", 14},
                                                           {"exceptional_attribute", 14},
                                                           {"addiction_severe", 20},
                                                           {"allergy_uncommon_severe", 15},
                                                           {"allergy_common_moderate", 15},
                                                           {"uncouth", 14},
                                                           {"analytical_mind", 5},
                                                           {"combat_sense", 10},
                                                           {"in_debt", 5}};

  const QualityListData list = read_shipped<QualityListData>("qualities.json");
  ASSERT_EQ(list.qualities.size(), std::size(positive) + std::size(negative));
  for (std::size_t i = 0; i < list.qualities.size(); ++i) {
    const QualityData& q = list.qualities[i];
    // Index 36 is the first negative entry, so it maps to negative[0], addiction_mild.
    const bool is_positive = i < std::size(positive);
    EXPECT_EQ(q.id, is_positive ? positive[i] : negative[i - std::size(positive)]) << i;
    EXPECT_EQ(q.type, is_positive ? "positive" : "negative") << q.id;
    EXPECT_FALSE(q.name.empty()) << q.id;
    EXPECT_FALSE(q.description.empty()) << q.id;
    const auto level = levelled.find(q.id);
    EXPECT_EQ(q.has_levels, level != levelled.end()) << q.id;
    EXPECT_EQ(q.max_level, level != levelled.end() ? level->second : 1) << q.id;
    // The costs left open stay strictly between the cheapest (3) and the dearest (14 or more).
    const auto cost = given_costs.find(q.id);
    if (cost != given_costs.end()) {
      EXPECT_EQ(q.karma_cost, cost->second) << q.id;
    } else {
      EXPECT_TRUE(q.karma_cost >= 4 && q.karma_cost <= 13) << q.id << " " << q.karma_cost;
    }
  }
  // Returns a copy of the first match, or a default record when there is none, so a missing id
  // fails the comparisons below on empty strings.
  const auto by_id = [&](const std::string& id) {
    for (const QualityData& q : list.qualities) {
      if (q.id == id) return q;
    }
    return QualityData{};
  };
  EXPECT_EQ(by_id("in_debt").description,
            "Character owes 5000 nuyen per level to a dangerous creditor.");
  EXPECT_EQ(by_id("no_mans_land").name, "No Man's Land");
  EXPECT_EQ(by_id("resistance_to_pathogens_toxins").name, "Resistance to Pathogens/Toxins");
}

// The items of all ten categories sit in one flat list, consumed in order by next_item. The counts
// 3, 1, 2, 3, 2, 2, 5, 6, 10 and 3 add up to its 37 entries.
TEST(ShippedCatalogue, GearCategoriesAndItems) {
  const struct {
    const char* id;
    const char* name;
    std::size_t items;
  } categories[] = {
      {"heavy_pistols", "Heavy Pistols", 3}, {"machine_pistols", "Machine Pistols", 1},
      {"smgs", "Submachine Guns", 2},        {"assault_rifles", "Assault Rifles", 3},
      {"shotguns", "Shotguns", 2},           {"sniper_rifles", "Sniper Rifles", 2},
      {"melee_weapons", "Melee Weapons", 5}, {"armor", "Armor", 6},
      {"cyberware", "Cyberware", 10},        {"commlinks", "Commlinks", 3}};
  const struct {
    const char* id;
    std::int32_t cost;
    std::uint8_t availability;
    bool restricted;
    bool forbidden;
    // Set only for cyberware and compared as float values, so for example the file's 0.1 must read
    // back equal to 0.1f.
    std::optional<float> essence;
  } items[] = {
      {"ares_predator_vi", 1250, 8, true, false, {}},
      {"colt_government_2066", 1200, 4, false, false, {}},
      {"ruger_super_warhawk", 1050, 6, false, false, {}},
      {"ares_crusader_ii", 1050, 6, true, false, {}},
      {"heckler_koch_227", 1850, 8, true, false, {}},
      {"ingram_smartgun_x", 2100, 8, true, false, {}},
      {"ak_97", 1600, 6, true, false, {}},
      {"ares_alpha", 2650, 12, false, true, {}},
      {"fn_har", 2700, 10, true, false, {}},
      {"franchi_spas_22", 1800, 6, false, false, {}},
      {"exterminator", 800, 4, false, false, {}},
      {"steyr_aug_csl", 6250, 12, false, true, {}},
      {"remington_950", 2800, 8, true, false, {}},
      {"knife", 50, 0, false, false, {}},
      {"sword", 300, 0, false, false, {}},
      {"combat_axe", 500, 8, true, false, {}},
      {"monofilament_whip", 8000, 10, false, true, {}},
      {"stun_baton", 750, 4, true, false, {}},
      {"armor_jacket", 1000, 2, false, false, {}},
      {"armor_vest", 500, 0, false, false, {}},
      {"form_fitting_body_armor_full", 3200, 8, false, false, {}},
      {"light_security_armor", 3500, 12, true, false, {}},
      {"helmet_light", 100, 0, false, false, {}},
      {"helmet_riot", 500, 4, true, false, {}},
      {"wired_reflexes_1", 39000, 8, true, false, 2.0f},
      {"wired_reflexes_2", 149500, 12, true, false, 3.0f},
      {"synaptic_booster_1", 95000, 10, true, false, 1.0f},
      {"synaptic_booster_2", 189500, 14, true, false, 2.0f},
      {"move_by_wire_1", 99000, 12, true, false, 3.0f},
      {"bone_lacing_aluminum", 6000, 4, true, false, 0.5f},
      {"bone_lacing_titanium", 18000, 12, true, false, 1.0f},
      {"cybereyes_rating_1", 4000, 2, false, false, 0.2f},
      {"cybereyes_rating_2", 8000, 4, false, false, 0.3f},
      {"datajack", 1000, 2, false, false, 0.1f},
      {"commlink_sony_angel", 2000, 0, false, false, {}},
      {"commlink_renraku_sensei", 2500, 0, false, false, {}},
      {"commlink_transys_avalon", 5000, 0, false, false, {}},
  };
  const GearListData list = read_shipped<GearListData>("gear.json");
  ASSERT_EQ(list.categories.size(), std::size(categories));
  std::size_t next_item = 0;
  for (std::size_t c = 0; c < std::size(categories); ++c) {
    const GearCategory& category = list.categories[c];
    EXPECT_EQ(category.id, categories[c].id);
    EXPECT_EQ(category.name, categories[c].name);
    ASSERT_EQ(category.gear.size(), categories[c].items) << category.id;
    for (const GearData& item : category.gear) {
      // Stops before reading past the flat list when the file holds more items than expected.
      ASSERT_LT(next_item, std::size(items));
      const auto& e = items[next_item++];
      EXPECT_EQ(item.id, e.id);
      EXPECT_EQ(item.cost, e.cost) << e.id;
      EXPECT_EQ(item.availability, e.availability) << e.id;
      EXPECT_EQ(item.restricted, e.restricted) << e.id;
      EXPECT_EQ(item.forbidden, e.forbidden) << e.id;
      EXPECT_EQ(item.essence_cost, e.essence) << e.id;
      // Ties essence to category: every cyberware item has it and no other item does.
      EXPECT_EQ(item.essence_cost.has_value(), category.id == "cyberware") << e.id;
      EXPECT_FALSE(item.name.empty()) << e.id;
      EXPECT_FALSE(item.description.empty()) << e.id;
    }
  }
  // Fails when the file holds fewer items in total than the flat list.
  EXPECT_EQ(next_item, std::size(items));
  // Category 2 is the submachine guns, whose first item's name must keep its ampersand.
  EXPECT_EQ(list.categories[2].gear[0].name, "Heckler & Koch 227");
  EXPECT_EQ(list.categories[0].gear[0].description, "Heavy pistol. Acc 5/7, DV 8P, AR 8/5/3/-.");
}

// What the exports receive: the widened essence of the datajack, nothing on the knife, and
// every record written back reads as it was read.
TEST(ShippedCatalogue, WrittenCatalogueReadsBackTheSame) {
  // Members given in GameData's aggregate order: priorities, metatypes, skills, qualities, gear.
  GameData data{
      read_shipped<PriorityTableData>("priorities.json"),
      read_shipped<MetatypeListData>("metatypes.json"), read_shipped<SkillListData>("skills.json"),
      read_shipped<QualityListData>("qualities.json"), read_shipped<GearListData>("gear.json")};
  const nlohmann::json written = write_game_data(data);
  const nlohmann::json& gear = written["gear"]["categories"];
  // Category 8 is cyberware, and its tenth item is the datajack.
  EXPECT_EQ(gear[8]["gear"][9]["id"], "datajack");
  EXPECT_EQ(gear[8]["gear"][9]["essence_cost"].dump(), "0.10000000149011612");
  // The first cyberware item, wired_reflexes_1, has essence 2.0f, which must be written as the
  // integer 2.
  EXPECT_EQ(gear[8]["gear"][0]["essence_cost"].dump(), "2");
  // Category 6 is melee weapons, whose first item is the knife.
  EXPECT_EQ(gear[6]["gear"][0]["id"], "knife");
  EXPECT_FALSE(gear[6]["gear"][0].contains("essence_cost"));
  // Metatype 0 is human, whose edge maximum is 7.
  EXPECT_EQ(written["metatypes"]["metatypes"][0]["attributes"]["edge"]["max"], 7);

  // Each section is dumped to text and read back through the same reader; equality with the first
  // read shows the writer drops nothing the reader keeps.
  EXPECT_EQ(read_catalogue<PriorityTableData>(written["priorities"].dump()).value(),
            data.priorities);
  EXPECT_EQ(read_catalogue<MetatypeListData>(written["metatypes"].dump()).value(), data.metatypes);
  EXPECT_EQ(read_catalogue<SkillListData>(written["skills"].dump()).value(), data.skills);
  EXPECT_EQ(read_catalogue<QualityListData>(written["qualities"].dump()).value(), data.qualities);
  EXPECT_EQ(read_catalogue<GearListData>(written["gear"].dump()).value(), data.gear);
}

}  // namespace
}  // namespace mg::ui
