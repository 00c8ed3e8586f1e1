/*
 * Checks build_print_sheet, which wraps the front page and a second page into one complete HTML
 * document that calls print on load. An empty-input render is compared byte for byte with the
 * empty_sheet.html fixture, and non-object inputs must give that same document. The other tests
 * cut the output at the second page and look for exact table fragments for gear, augmentations,
 * spells and knowledge skills. Inputs often carry wrong types or extreme numbers to pin down the
 * fallbacks and escaping.
 */
#include "host/export/sheet/print_sheet.h"

#include <gtest/gtest.h>

#include "export_fixtures.h"

namespace mg::host::sheet {
namespace {

using mg::host::testing::count_of;
using mg::host::testing::fixture_json;
using mg::host::testing::read_fixture;
using nlohmann::json;

std::string sheet(const char* character, const json& catalogue = json::object()) {
  return build_print_sheet(json::parse(character), catalogue);
}

// The front page opens with class "page page-break", so this find lands on the second page. If the
// marker is absent, find returns npos and substr throws std::out_of_range.
std::string second_page(const std::string& document) {
  return document.substr(document.find(R"(<div class="page">)"));
}

TEST(PrintSheet, EmptyInputsGiveTheExactDocument) {
  const std::string expected = read_fixture("empty_sheet.html");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(build_print_sheet(json::object(), json::object()), expected);
  // null, an array and a number, used for both character and catalogue, render exactly like empty
  // objects.
  for (const char* other : {"null", "[]", "3"}) {
    EXPECT_EQ(build_print_sheet(json::parse(other), json::parse(other)), expected) << other;
  }
}

TEST(PrintSheet, DocumentFramesBothPagesAndPrintsOnLoad) {
  const std::string document = sheet(R"({"meta": {"name": "Kes"}})");
  EXPECT_TRUE(document.starts_with(
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"UTF-8\">\n"));
  EXPECT_NE(
      document.find(
          "</style>\n<script>window.onload = () => window.print();</script>\n</head>\n<body>\n"
          "<div class=\"page page-break\">\n"),
      std::string::npos);
  EXPECT_NE(document.find("</div>\n<div class=\"page\">\n<h1>DUSKFALL</h1>"), std::string::npos);
  EXPECT_TRUE(document.ends_with("</div>\n</body>\n</html>"));
  // The name appears once in each page header, hence two matches.
  EXPECT_EQ(count_of(document, "<span class=\"header-label\">Character</span><span>Kes</span>"),
            2u);
  EXPECT_EQ(document.find('\r'), std::string::npos);
  EXPECT_EQ(document.find('\t'), std::string::npos);
  EXPECT_EQ(document.find(" \n"), std::string::npos);
}

// Quantity 0 is kept, but a negative or float quantity becomes 1. A negative cost is kept while a
// float cost becomes 0. The extreme 64-bit values print in full with the ¥ suffix.
TEST(PrintSheet, GearRowsShowQuantityAndUnitCost) {
  const std::string page = second_page(sheet(R"({"gear": [
      {"name": "Wired Reflexes", "quantity": 2, "unit_cost": 39000},
      {"name": "Refund", "quantity": 0, "unit_cost": -5},
      {"name": "Odd", "quantity": -1, "unit_cost": 1000.0},
      {"quantity": 2.0},
      {"name": "<Big> & \"Bad\" 'Gun'", "quantity": 4294967296, "unit_cost": -9223372036854775808}]})"));
  EXPECT_NE(
      page.find("<tr><th>Item</th><th>Qty</th><th>Cost</th></tr>\n"
                "<tr><td>Wired Reflexes</td><td>2</td><td>39000¥</td></tr>"
                "<tr><td>Refund</td><td>0</td><td>-5¥</td></tr>"
                "<tr><td>Odd</td><td>1</td><td>0¥</td></tr>"
                "<tr><td>—</td><td>1</td><td>0¥</td></tr>"
                "<tr><td>&lt;Big&gt; &amp; &quot;Bad&quot; &#39;Gun&#39;</td><td>4294967296</td>"
                "<td>-9223372036854775808¥</td></tr>\n</table>"),
      std::string::npos);
}

// Only a catalogue category whose id is exactly "cyberware" counts, so "Cyberware" and the numeric
// id 9 do not. "shadowed" is first found under id 9, so its later cyberware entry is ignored.
// Costs print in shortest round-trip form, a missing cost prints 0, and quantity 3 does not
// multiply the cost.
TEST(PrintSheet, AugmentationsListCyberwareWithItsEssenceCost) {
  const json catalogue = json::parse(R"({"gear": {"categories": [
      {"id": 9, "gear": [{"id": "shadowed", "essence_cost": 1}]},
      {"id": "armor", "gear": [{"id": "armor_vest"}]},
      {"id": "cyberware", "gear": [
        {"id": "datajack", "essence_cost": 0.10000000149011612},
        {"id": "wired", "essence_cost": 2},
        {"id": "bone", "essence_cost": 0.5},
        {"id": "plain"},
        {"id": "shadowed", "essence_cost": 3},
        {"id": "", "essence_cost": 0.25}]},
      {"id": "Cyberware", "gear": [{"id": "upper"}]}]}})");
  const std::string page = second_page(build_print_sheet(json::parse(R"({"gear": [
      {"gear_id": "datajack", "name": "Datajack", "quantity": 3},
      {"gear_id": "wired", "name": "Wired <1>"},
      {"gear_id": "armor_vest", "name": "Vest"},
      {"gear_id": "bone"},
      {"gear_id": "plain", "name": "Plain"},
      {"gear_id": "shadowed", "name": "Shadowed"},
      {"gear_id": "upper", "name": "Upper"}]})"),
                                                         catalogue));
  EXPECT_NE(page.find("<tr><th>Item</th><th>Essence Cost</th></tr>\n"
                      "<tr><td>Datajack</td><td>0.10000000149011612</td></tr>"
                      "<tr><td>Wired &lt;1&gt;</td><td>2</td></tr>"
                      "<tr><td>—</td><td>0.5</td></tr>"
                      "<tr><td>Plain</td><td>0</td></tr>\n</table>"),
            std::string::npos);
  // Every line stays under Gear whatever its category.
  EXPECT_EQ(count_of(page, "<tr><td>Vest</td>"), 1u);
  EXPECT_EQ(count_of(page, "<tr><td>Shadowed</td>"), 1u);

  // A line without gear_id is looked up with the empty id.
  const std::string unnamed =
      second_page(build_print_sheet(json::parse(R"({"gear": [{"name": "Blank"}]})"), catalogue));
  // The empty id matches the catalogue entry whose id is "", which gives 0.25.
  EXPECT_NE(unnamed.find("<tr><td>Blank</td><td>0.25</td></tr>"), std::string::npos);
  // Without a catalogue nothing is cyberware, so the table gets a single None row.
  const std::string empty =
      second_page(sheet(R"({"gear": [{"gear_id": "datajack", "name": "D"}]})"));
  EXPECT_NE(
      empty.find(
          "<tr><th>Item</th><th>Essence Cost</th></tr>\n<tr><td colspan=\"2\">None</td></tr>"),
      std::string::npos);
}

// The section appears for every listed type except exactly "Mundane", "Technomancer", a non-string
// value or a missing value. Lowercase "mundane" therefore still shows it. When the section is left
// out, a blank line remains before Knowledge.
TEST(PrintSheet, SpellsSectionOnlyForMagicTypesThatCastThem) {
  const std::pair<const char*, bool> cases[] = {
      {R"({"priorities": {"magic_type": "Adept"}})", true},
      {R"({"priorities": {"magic_type": "MysticAdept"}})", true},
      {R"({"priorities": {"magic_type": "FullMagician"}})", true},
      {R"({"priorities": {"magic_type": "AspectedMagician"}})", true},
      {R"({"priorities": {"magic_type": "mundane"}})", true},
      {R"({"priorities": {"magic_type": "Mundane"}})", false},
      {R"({"priorities": {"magic_type": "Technomancer"}})", false},
      {R"({"priorities": {"magic_type": 3}})", false},
      {R"({})", false},
  };
  const std::string section =
      "</table>\n</div>\n<div class=\"section\">\n<h2>Spells / Complex Forms</h2>\n<table>\n"
      "<tr><th>Name</th><th>Type</th><th>Drain</th></tr>\n<tr><td colspan=\"3\">—</td></tr>\n"
      "</table>\n</div>\n<div class=\"section\">\n<h2>Knowledge &amp; Language Skills</h2>";
  const std::string absent =
      "</table>\n</div>\n\n<div class=\"section\">\n<h2>Knowledge &amp; Language Skills</h2>";
  for (const auto& [character, shown] : cases) {
    const std::string document = sheet(character);
    EXPECT_EQ(document.find(section) != std::string::npos, shown) << character;
    EXPECT_EQ(document.find(absent) != std::string::npos, !shown) << character;
  }
}

// Only a boolean true for is_native_language replaces the rank with "Native"; the string "true"
// does not. A missing or float rank prints 0, and a non-string category falls back to "Knowledge".
TEST(PrintSheet, KnowledgeRowsWithCategoryAndRank) {
  const std::string page = second_page(sheet(R"({"knowledge_skills": [
      {"name": "English", "category": "Language", "rank": 5, "is_native_language": true},
      {"name": "Gangs", "category": "Knowledge", "is_native_language": false},
      {"name": "Corp <Politics>", "category": "Street & 'Corp'", "rank": 3, "is_native_language": "true"},
      {"category": 4, "rank": 2.0}]})"));
  EXPECT_NE(
      page.find(
          "<tr><th>Name</th><th>Category</th><th>Rank</th></tr>\n"
          "<tr><td>English</td><td>Language</td><td>Native</td></tr>"
          "<tr><td>Gangs</td><td>Knowledge</td><td>0</td></tr>"
          "<tr><td>Corp &lt;Politics&gt;</td><td>Street &amp; &#39;Corp&#39;</td><td>3</td></tr>"
          "<tr><td>—</td><td>Knowledge</td><td>0</td></tr>\n</table>"),
      std::string::npos);
}

TEST(PrintSheet, FullCharacterWithTheCatalogueEscapesEveryText) {
  const std::string document =
      build_print_sheet(fixture_json("character.json"), fixture_json("catalogue.json"));
  // The fixture's name holds every markup character; it lands in both headers and Personal Data.
  EXPECT_EQ(count_of(document, "Kestrel &quot;Kes&quot; O&#39;Hara &amp; &lt;Co&gt;"), 3u);
  // Escaping leaves no raw "<Co>" anywhere in the document.
  EXPECT_EQ(count_of(document, "<Co>"), 0u);
  EXPECT_NE(document.find("<tr><td>Datajack</td><td>0.10000000149011612</td></tr>"),
            std::string::npos);
  EXPECT_NE(document.find("<tr><td>Armor Jacket</td><td>Ares Predator VI</td><td>Katana</td></tr>"),
            std::string::npos);
}

}  // namespace
}  // namespace mg::host::sheet
