/*
 * Checks build_sheet_front_page, which renders a character JSON and a catalogue JSON into the HTML
 * of the sheet's first page, and the helpers edge_pip_row, condition_monitor_boxes and
 * first_gear_in_categories that it exposes. Each test builds a character, renders it and then
 * either searches for exact HTML fragments or counts them with count_of, so the expected markup
 * here must match byte for byte. The helpers box and derived rebuild the repeated row fragments,
 * which keeps the assertions in step with the markup. The shared catalogue fixture is loaded only
 * where lookups by id matter. The cases pin the defaults for missing or wrongly typed values,
 * numeric wrapping and capping, and HTML escaping.
 */
#include "host/export/sheet/front_page.h"

#include <gtest/gtest.h>

#include "export_fixtures.h"

namespace mg::host::sheet {
namespace {

using mg::host::testing::count_of;
using mg::host::testing::fixture_json;
using nlohmann::json;

// Parses the character text. The catalogue defaults to an empty object, so callers that omit it
// get the page's built-in fallbacks instead of catalogue names and maxima.
std::string front_page(const char* character, const json& catalogue = json::object()) {
  return build_sheet_front_page(json::parse(character), catalogue);
}

// Rebuilds one attribute box as the page prints it, with label and value together, so a find
// matches only that exact pairing and not a stray value.
std::string box(std::string_view label, std::string_view value) {
  return R"(<div class="attr-box"><span class="attr-label">)" + std::string(label) +
         R"(</span><span class="attr-val">)" + std::string(value) + "</span></div>";
}

// Rebuilds one derived-statistic row, with the label text including its formula, then the value.
std::string derived(std::string_view label, std::string_view value) {
  return R"(<div class="derived-row"><span>)" + std::string(label) + "</span><span>" +
         std::string(value) + "</span></div>";
}

// kEmptyPip is not a substring of kFilledPip, because the filled one carries an extra class, so
// counting empty pips never also counts filled ones.
constexpr const char* kFilledPip = R"(<div class="pip pip-filled"></div>)";
constexpr const char* kEmptyPip = R"(<div class="pip"></div>)";

// With "{}" and no catalogue, the page shows 0 for the eight attribute boxes, 6 for Essence and a
// default Edge maximum of 7. All six derived rows are 0 and both monitors have the base 8 boxes.
TEST(SheetFrontPage, EmptyInputsGiveTheCompletePageOfDefaults) {
  const std::string page = front_page("{}");
  EXPECT_TRUE(page.starts_with(R"(<div class="page page-break">)"
                               "\n<h1>DUSKFALL</h1>"));
  EXPECT_TRUE(page.ends_with("</table>\n</div>\n</div>\n</div>"));
  EXPECT_NE(page.find("<tr><td>—</td><td>—</td><td>—</td><td>—</td></tr>"), std::string::npos);
  EXPECT_EQ(count_of(page, R"(<span class="attr-val">0</span>)"), 8u);
  // No Magic or Resonance box is printed, so an empty line follows the Essence box before the
  // closing div.
  EXPECT_NE(page.find(box("Essence", "6") + "\n\n</div>"), std::string::npos);
  EXPECT_NE(page.find("<h2>Edge (0 / 7)</h2>"), std::string::npos);
  EXPECT_EQ(count_of(page, kEmptyPip), 7u);
  EXPECT_EQ(count_of(page, "</span><span>0</span></div>"), 6u);
  EXPECT_NE(page.find(R"(<tr><td colspan="4">No active skills</td></tr>)"), std::string::npos);
  EXPECT_NE(page.find("<tr><td>—</td><td>—</td><td>—</td></tr>"), std::string::npos);
  EXPECT_NE(page.find(R"(data-count="8">)"
                      "\n<h3>Physical (8 boxes)</h3>"),
            std::string::npos);
  EXPECT_NE(page.find(R"(data-count="8">)"
                      "\n<h3>Stun (8 boxes)</h3>"),
            std::string::npos);
  // Eight boxes put a -1 marker after box 3 and a -2 marker after box 6 in each track, which gives
  // two -2 markers and no -3.
  EXPECT_EQ(count_of(page, R"(<span class="cm-penalty">-2</span>)"), 2u);
  EXPECT_EQ(count_of(page, R"(<span class="cm-penalty">-3</span>)"), 0u);
  // The "None" row appears in two three-column tables when their lists are empty.
  EXPECT_EQ(count_of(page, R"(<tr><td colspan="3">None</td></tr>)"), 2u);
}

// A human with every attribute at 1 gets sums of 2 in the five two-attribute derived rows and a
// Defense Rating of 1, since body is 1 and there is no armour. Body and willpower of 1 give 9
// boxes per monitor, so the ninth box is followed by a -3 marker.
TEST(SheetFrontPage, NewCharacterWithTheCatalogue) {
  const json catalogue = fixture_json("catalogue.json");
  const std::string page = front_page(R"({"meta": {"name": "New", "metatype": "Human"},
    "attributes": {"body": {"base": 1, "points_spent": 0}, "agility": {"base": 1, "points_spent": 0},
      "reaction": {"base": 1, "points_spent": 0}, "strength": {"base": 1, "points_spent": 0},
      "willpower": {"base": 1, "points_spent": 0}, "logic": {"base": 1, "points_spent": 0},
      "intuition": {"base": 1, "points_spent": 0}, "charisma": {"base": 1, "points_spent": 0},
      "edge": {"base": 1, "points_spent": 0}, "essence": 6}, "gear": []})",
                                      catalogue);
  EXPECT_EQ(count_of(page, R"(<span class="attr-val">1</span>)"), 8u);
  EXPECT_NE(page.find(box("Essence", "6") + "\n\n</div>"), std::string::npos);
  EXPECT_NE(page.find("<h2>Edge (1 / 7)</h2>"), std::string::npos);
  EXPECT_EQ(count_of(page, kFilledPip), 1u);
  EXPECT_EQ(count_of(page, kEmptyPip), 6u);
  EXPECT_EQ(count_of(page, "</span><span>2</span></div>"), 5u);
  EXPECT_NE(page.find(derived("Defense Rating (BOD+Armor)", "1")), std::string::npos);
  EXPECT_EQ(count_of(page, "(9 boxes)"), 2u);
  EXPECT_EQ(count_of(page, R"(<div class="cm-box"></div><span class="cm-penalty">-3</span></div>)"),
            2u);
}

// Only a non-negative integer base or points_spent counts; anything else is read as 0. Base 300
// wraps to 44 (300 - 256), while 6 + 250 = 256 is capped to 255 rather than wrapped. A float such
// as 3.0, a negative number, a string, or an attribute that is not an object all contribute 0.
TEST(SheetFrontPage, AttributeValuesAreTakenModulo256AndCappedAt255) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"base": 6, "points_spent": 250})", "255"},
      {R"({"base": 256})", "0"},
      {R"({"base": 300})", "44"},
      {R"({"base": 3.0, "points_spent": 2})", "2"},
      {R"({"base": -3, "points_spent": 2})", "2"},
      {R"({"base": "4", "points_spent": 2})", "2"},
      {R"({"base": 4, "points_spent": 2})", "6"},
      {R"(7)", "0"},
  };
  for (const auto& [attribute, shown] : cases) {
    const std::string page = build_sheet_front_page(
        json{{"attributes", {{"logic", json::parse(attribute)}}}}, json::object());
    EXPECT_NE(page.find(box("Logic", shown)), std::string::npos) << attribute;
  }
}

// Only a non-negative integer replaces the default Essence of 6; 5.5, -1 and the string "6" all
// fall back to 6. Unlike attributes, 300 is printed unwrapped.
TEST(SheetFrontPage, EssenceIsAnUnsignedIntegerPrintedInFull) {
  const std::pair<const char*, const char*> cases[] = {
      {"5.5", "6"}, {"0", "0"}, {"300", "300"}, {"-1", "6"}, {"\"6\"", "6"}};
  for (const auto& [essence, shown] : cases) {
    const std::string page =
        front_page(("{\"attributes\": {\"essence\": " + std::string(essence) + "}}").c_str());
    EXPECT_NE(page.find(box("Essence", shown)), std::string::npos) << essence;
  }
}

// A magic object wins over resonance. Resonance shows only when magic is null, and here its value
// is base 2 + points 1 = 3. A non-object magic still yields a Magic box with 0, and when both are
// null the line after Essence stays empty.
TEST(SheetFrontPage, MagicOrResonanceBoxByPresence) {
  const std::pair<const char*, std::string> cases[] = {
      {R"({"magic": {"base": 4}})", box("Magic", "4")},
      {R"({"magic": {"base": 4}, "resonance": {"base": 2}})", box("Magic", "4")},
      {R"({"magic": null, "resonance": {"base": 2, "points_spent": 1}})", box("Resonance", "3")},
      {R"({"magic": 5})", box("Magic", "0")},
      {R"({"magic": null, "resonance": null})", ""},
  };
  for (const auto& [attributes, line] : cases) {
    const std::string page =
        build_sheet_front_page(json{{"attributes", json::parse(attributes)}}, json::object());
    EXPECT_NE(page.find(box("Essence", "6") + "\n" + line + "\n</div>\n</div>"), std::string::npos)
        << attributes;
  }
}

// The maximum comes from the catalogue metatype: Troll gets 6, and "ELF" also gets 6 instead of
// the default 7. An unknown name or a non-string metatype falls back to 7. The heading prints the
// raw edge even above the maximum (9 / 7), but the pips stop at the maximum.
TEST(SheetFrontPage, EdgePipsAgainstTheMetatypeMaximum) {
  const json catalogue = fixture_json("catalogue.json");
  struct Case {
    const char* meta;
    unsigned edge;
    const char* heading;
    std::size_t filled, empty;
  };
  const Case cases[] = {
      {R"({"metatype": "Troll"})", 2, "Edge (2 / 6)", 2, 4},
      {R"({"metatype": "Human"})", 9, "Edge (9 / 7)", 7, 0},
      {R"({"metatype": "Centaur"})", 3, "Edge (3 / 7)", 3, 4},
      {R"({"metatype": 4})", 0, "Edge (0 / 7)", 0, 7},
      {R"({"metatype": "ELF"})", 6, "Edge (6 / 6)", 6, 0},
  };
  for (const auto& c : cases) {
    const json character = {{"meta", json::parse(c.meta)},
                            {"attributes", {{"edge", {{"base", c.edge}}}}}};
    const std::string page = build_sheet_front_page(character, catalogue);
    EXPECT_NE(page.find("<h2>" + std::string(c.heading) + "</h2>"), std::string::npos) << c.meta;
    EXPECT_EQ(count_of(page, kFilledPip), c.filled) << c.meta;
    EXPECT_EQ(count_of(page, kEmptyPip), c.empty) << c.meta;
  }
  // Two entries share the id "human" and the character names no metatype. The maximum of 0 shows
  // that a missing metatype is looked up as human and that the first duplicate wins; a zero
  // maximum leaves the pip row empty.
  const json zero_max = json::parse(R"({"metatypes": {"metatypes": [
      {"id": "human", "attributes": {"edge": {"max": 0}}},
      {"id": "human", "attributes": {"edge": {"max": 5}}}]}})");
  const std::string page = front_page(R"({"attributes": {"edge": {"base": 2}}})", zero_max);
  EXPECT_NE(page.find("<h2>Edge (2 / 0)</h2>\n<div class=\"pip-row\"></div>"), std::string::npos);
}

// Filled pips number min(edge, max) and the rest are empty: (2, 3) gives two filled and one empty.
// A maximum of 0 gives an empty string even with edge 5.
TEST(SheetFrontPage, EdgePipRowFillsUpToTheEdge) {
  EXPECT_EQ(edge_pip_row(2, 3), std::string(kFilledPip) + kFilledPip + kEmptyPip);
  EXPECT_EQ(edge_pip_row(5, 0), "");
  EXPECT_EQ(count_of(edge_pip_row(255, 255), kFilledPip), 255u);
}

// Defense is body plus an armour bonus chosen by how the gear id begins. With body 3, jacket plus
// helmet gives 15, and adding a vest raises it to 24. "armor_jacket_custom" scores like the
// jacket, while "my_armor_jacket", a numeric id or a missing id score nothing. A quantity of 4
// does not multiply the bonus.
TEST(SheetFrontPage, DerivedStatisticsAndTheArmourBonusByPrefix) {
  struct Case {
    const char* gear;
    const char* defense;
  };
  const Case cases[] = {
      {R"([{"gear_id": "armor_jacket"}, {"gear_id": "helmet_light"}])", "15"},
      {R"([{"gear_id": "armor_jacket"}, {"gear_id": "helmet_light"}, {"gear_id": "armor_vest"}])",
       "24"},
      {R"([{"gear_id": "armor_jacket_custom"}])", "15"},
      {R"([{"gear_id": "form_fitting_body_armor_full"}])", "11"},
      {R"([{"gear_id": "light_security_armor_plus", "quantity": 4}])", "16"},
      {R"([{"gear_id": "my_armor_jacket"}, {"gear_id": 5}, {}])", "3"},
  };
  for (const auto& c : cases) {
    const json character = {{"attributes", {{"body", {{"base", 3}}}}},
                            {"gear", json::parse(c.gear)}};
    EXPECT_NE(build_sheet_front_page(character, json::object())
                  .find(derived("Defense Rating (BOD+Armor)", c.defense)),
              std::string::npos)
        << c.gear;
  }
  // Thirty jackets on body 200 give 455 = 200 + 255, so the armour bonus is capped at 255 while
  // the total is not.
  json many_jackets = json::array();
  for (int i = 0; i < 30; ++i) many_jackets.push_back({{"gear_id", "armor_jacket"}});
  const json armoured = {{"attributes", {{"body", {{"base", 200}}}}}, {"gear", many_jackets}};
  EXPECT_NE(build_sheet_front_page(armoured, json::object())
                .find(derived("Defense Rating (BOD+Armor)", "455")),
            std::string::npos);

  // Derived sums are not capped: reaction 200 plus intuition 100 prints 300.
  const std::string page = front_page(R"({"attributes": {
      "reaction": {"base": 200}, "intuition": {"base": 100}, "logic": {"base": 3},
      "willpower": {"base": 4}, "charisma": {"base": 5}, "body": {"base": 6}}})");
  EXPECT_NE(page.find(derived("Initiative (REA+INT)", "300")), std::string::npos);
  EXPECT_NE(page.find(derived("Memory (LOG+INT)", "103")), std::string::npos);
  EXPECT_NE(page.find(derived("Composure (WIL+CHA)", "9")), std::string::npos);
  EXPECT_NE(page.find(derived("Lift/Carry (BOD+WIL)", "10")), std::string::npos);
  EXPECT_NE(page.find(derived("Judge Intentions (WIL+INT)", "104")), std::string::npos);
}

// Boxes per track are 8 plus half the attribute, rounded up. For example 5 gives 8 + 3 = 11 and
// 255 gives 8 + 128 = 136. Body and willpower are set equal, so both tracks agree and the page
// holds twice that many cm-box divs.
TEST(SheetFrontPage, ConditionMonitorBoxCountsFromBodyAndWillpower) {
  const std::pair<unsigned, unsigned> cases[] = {{0, 8},  {1, 9},   {4, 10},
                                                 {5, 11}, {12, 14}, {255, 136}};
  for (const auto& [value, boxes] : cases) {
    const json character = {
        {"attributes", {{"body", {{"base", value}}}, {"willpower", {{"base", value}}}}}};
    const std::string page = build_sheet_front_page(character, json::object());
    const std::string count = std::to_string(boxes);
    EXPECT_NE(page.find(R"(<div class="cm-track physical-monitor" data-count=")" + count +
                        "\">\n<h3>Physical (" + count + " boxes)</h3>"),
              std::string::npos)
        << value;
    EXPECT_NE(page.find(R"(<div class="cm-track stun-monitor" data-count=")" + count +
                        "\">\n<h3>Stun (" + count + " boxes)</h3>"),
              std::string::npos)
        << value;
    EXPECT_EQ(count_of(page, R"(<div class="cm-box"></div>)"), 2u * boxes) << value;
  }
}

// A penalty marker -k follows every third box: 4 boxes put -1 after box 3, and 15 boxes end with
// -5 right after the last box. Zero boxes give an empty container.
TEST(SheetFrontPage, ConditionMonitorBoxRowMarksEveryThirdBox) {
  const std::string box = R"(<div class="cm-box"></div>)";
  const auto marker = [](int n) {
    return R"(<span class="cm-penalty">-)" + std::to_string(n) + "</span>";
  };
  EXPECT_EQ(condition_monitor_boxes(0), R"(<div class="cm-boxes"></div>)");
  EXPECT_EQ(condition_monitor_boxes(4),
            R"(<div class="cm-boxes">)" + box + box + box + marker(1) + box + "</div>");
  const std::string fifteen = condition_monitor_boxes(15);
  EXPECT_EQ(count_of(fifteen, "cm-penalty"), 5u);
  EXPECT_TRUE(fifteen.ends_with(box + marker(5) + "</div>"));
}

// Rows follow key order: close_combat, con, stealth, then the custom key. Rank 0, negative or
// non-integer ranks drop the skill. A catalogued skill shows its name and capitalised attribute;
// an unknown key is shown escaped, with a blank attribute. A null specialization prints "—".
TEST(SheetFrontPage, SkillRowsInKeyOrderWithCapitalisedAttribute) {
  const json catalogue = fixture_json("catalogue.json");
  const std::string page = front_page(R"({"skills": {
      "stealth": {"rank": 2},
      "con": {"rank": 1, "specialization": "Fast Talk & <Lies>"},
      "close_combat": {"rank": 3, "specialization": null},
      "astral": {"rank": 0},
      "firearms": {"rank": 2.0},
      "biotech": {"rank": -1},
      "zz_custom\"": {"rank": 12}}})",
                                      catalogue);
  EXPECT_NE(
      page.find(
          "<tr><td>Close Combat</td><td>3</td><td>Agility</td><td>—</td></tr>"
          "<tr><td>Con</td><td>1</td><td>Charisma</td><td>Fast Talk &amp; &lt;Lies&gt;</td></tr>"
          "<tr><td>Stealth</td><td>2</td><td>Agility</td><td>—</td></tr>"
          "<tr><td>zz_custom&quot;</td><td>12</td><td></td><td>—</td></tr>\n</table>"),
      std::string::npos);
  EXPECT_EQ(page.find("Astral"), std::string::npos);
  EXPECT_EQ(page.find("Firearms"), std::string::npos);
  EXPECT_EQ(page.find("Biotech"), std::string::npos);

  // With duplicate ids, the first catalogue entry is used. Capitalising a leading "ß" yields "SS",
  // an entry without a name falls back to its id, and a non-string attribute prints blank.
  const json odd_catalogue = json::parse(R"({"skills": {"skills": [
      {"id": "con", "name": "Con <Artist>", "attribute": "ßharisma"},
      {"id": "con", "name": "Second", "attribute": "logic"},
      {"id": "piloting", "attribute": 4}]}})");
  const std::string odd =
      front_page(R"({"skills": {"con": {"rank": 1}, "piloting": {"rank": 2}}})", odd_catalogue);
  EXPECT_NE(odd.find("<tr><td>Con &lt;Artist&gt;</td><td>1</td><td>SSharisma</td><td>—</td></tr>"
                     "<tr><td>piloting</td><td>2</td><td></td><td>—</td></tr>"),
            std::string::npos);
  // Skills with only rank 0, or skills given as an array instead of an object, leave the "No
  // active skills" row.
  for (const char* none : {R"({"skills": {"con": {"rank": 0}}})", R"({"skills": [{"rank": 3}]})"}) {
    EXPECT_NE(front_page(none).find(R"(<tr><td colspan="4">No active skills</td></tr>)"),
              std::string::npos)
        << none;
  }
}

// The armour column skips the jacket, whose name is not a string, and shows the Vest. Only the
// first line of the weapon category is shown, and uncatalogued gear is ignored. The third column,
// with no match, prints "—".
TEST(SheetFrontPage, CoreCombatInfoShowsTheFirstLineOfEachCategoryList) {
  const json catalogue = fixture_json("catalogue.json");
  const std::string page = front_page(R"({"gear": [
      {"gear_id": "datajack", "name": "Datajack"},
      {"gear_id": "armor_jacket", "name": 12},
      {"gear_id": "unlisted", "name": "Mystery"},
      {"gear_id": "ak_97", "name": "AK & Co"},
      {"gear_id": "hk_227", "name": "HK-227"},
      {"gear_id": "armor_vest", "name": "Vest"},
      {"name": "No id"}]})",
                                      catalogue);
  EXPECT_NE(page.find("<tr><td>Vest</td><td>AK &amp; Co</td><td>—</td></tr>"), std::string::npos);
  EXPECT_EQ(page.find("Mystery"), std::string::npos);
}

// The first matching line's name is returned even though a later katana line exists; no line in
// the listed categories gives nullopt.
TEST(SheetFrontPage, FirstGearInCategoriesAnswersACopyOfTheName) {
  const json catalogue = fixture_json("catalogue.json");
  const json character =
      json::parse(R"({"gear": [{"gear_id": "katana", "name": "Blade"}, {"gear_id": "katana"}]})");
  const std::string_view melee[] = {"melee_weapons"};
  const std::string_view none[] = {"commlinks"};
  EXPECT_EQ(first_gear_in_categories(character, catalogue, melee), "Blade");
  EXPECT_EQ(first_gear_in_categories(character, catalogue, none), std::nullopt);
}

// Catalogued qualities show their catalogue name and type. Notes are escaped, and non-string notes
// print "—". An unknown id is shown escaped with type Positive, and a non-object entry gives an
// empty name, "—" and Positive.
TEST(SheetFrontPage, QualityRowsWithNameTypeAndNotes) {
  const json catalogue = fixture_json("catalogue.json");
  const std::string page = front_page(R"({"qualities": [
      {"quality_id": "toughness", "notes": "Tough as <nails>"},
      {"quality_id": "allergy"},
      {"quality_id": "lucky_o'brien", "notes": 3},
      "junk"]})",
                                      catalogue);
  EXPECT_NE(page.find("<tr><td>Toughness</td><td>Tough as &lt;nails&gt;</td><td>Positive</td></tr>"
                      "<tr><td>Allergy</td><td>—</td><td>Negative</td></tr>"
                      "<tr><td>lucky_o&#39;brien</td><td>—</td><td>Positive</td></tr>"
                      "<tr><td></td><td>—</td><td>Positive</td></tr>\n</table>"),
            std::string::npos);
}

// Loyalty 0 is kept. A negative loyalty or a float connection falls back to 1, and large values,
// up to the largest 64-bit unsigned, print in full with no 255 cap. A missing name prints "—".
TEST(SheetFrontPage, ContactRowsWithLoyaltyAndConnection) {
  const std::string page = front_page(R"({"contacts": [
      {"name": "Joe \"Fixer\"", "loyalty": 0, "connection": 4},
      {"loyalty": -2, "connection": 2.0},
      {"name": "Big", "loyalty": 300, "connection": 18446744073709551615}]})");
  EXPECT_NE(page.find("<tr><td>Joe &quot;Fixer&quot;</td><td>0</td><td>4</td></tr>"
                      "<tr><td>—</td><td>1</td><td>1</td></tr>"
                      "<tr><td>Big</td><td>300</td><td>18446744073709551615</td></tr>\n</table>"),
            std::string::npos);
}

// Every meta text is escaped, including the apostrophe as &#39;. A non-string archetype prints
// "—", and the name also fills the header span.
TEST(SheetFrontPage, PersonalDataShowsEscapedTextsAsStored) {
  const std::string page = front_page(R"({"meta": {"name": "O'Hara & <Sons>", "metatype": "Troll",
      "gender": "\"F\"", "archetype": 7}})");
  EXPECT_NE(page.find("<tr><td>O&#39;Hara &amp; "
                      "&lt;Sons&gt;</td><td>Troll</td><td>&quot;F&quot;</td><td>—</td></tr>"),
            std::string::npos);
  EXPECT_NE(page.find("<span>O&#39;Hara &amp; &lt;Sons&gt;</span>"), std::string::npos);
}

}  // namespace
}  // namespace mg::host::sheet
