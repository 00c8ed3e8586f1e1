/*
 * Tests the two shared pieces of the printable sheet: the header block, whose Character field
 * carries the escaped name from meta.name, and the lookup of a gear item's category in a
 * catalogue. The header tests compare against a whole expected block, so any change to the header
 * markup must be made in header_with too. The catalogue tests share one document that mixes
 * malformed categories and items with valid ones, so lookups are shown to pass over wrong types
 * rather than fail.
 */
#include "host/export/sheet/sheet_common.h"

#include <gtest/gtest.h>

namespace mg::host::sheet {
namespace {

using nlohmann::json;

// Builds the exact header expected for a given name cell; Player and Notes stay empty and only the
// Character span varies, so the cell passed in must already be escaped.
std::string header_with(std::string_view name_cell) {
  return std::string(
             "<h1>DUSKFALL</h1>\n<div class=\"header-row\">\n"
             "  <div class=\"header-field\"><span class=\"header-label\">Character</span><span>") +
         std::string(name_cell) +
         "</span></div>\n"
         "  <div class=\"header-field\"><span "
         "class=\"header-label\">Player</span><span></span></div>\n"
         "  <div class=\"header-field\"><span "
         "class=\"header-label\">Notes</span><span></span></div>\n"
         "</div>";
}

TEST(SheetHeader, CharacterFieldHoldsTheEscapedNameOrNothing) {
  // A meta that is not an object, a name that is not text, or a null document gives an empty cell
  // rather than an error.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"meta": {"name": "Kestrel"}})", "Kestrel"},
      {R"({"meta": {"name": "A&B <\"O'Hara\">"}})", "A&amp;B &lt;&quot;O&#39;Hara&quot;&gt;"},
      {R"({})", ""},
      {R"({"meta": "Kestrel"})", ""},
      {R"({"meta": {"name": 7}})", ""},
      {R"(null)", ""},
  };
  for (const auto& [character, cell] : cases) {
    EXPECT_EQ(sheet_header(json::parse(character)), header_with(cell)) << character;
  }
}

// One category's gear is not a list, one category id is a number, one item id is a number, and
// "datajack" and "numbered" are each listed twice.
constexpr const char* kGearCatalogue = R"({"gear": {"categories": [
  {"id": "weapons", "gear": "not a list"},
  {"id": 5, "gear": [{"id": "numbered"}]},
  {"id": "cyberware", "gear": [{"id": 3}, {"id": "datajack", "essence_cost": 0.1}, {"id": "numbered"}]},
  {"id": "armor", "gear": [{"id": "datajack"}, {"id": "armor_vest"}, {"id": ""}]}
]}})";

TEST(GearCategoryId, FirstListingCategoryDecides) {
  const json catalogue = json::parse(kGearCatalogue);
  // "datajack" is listed under cyberware and then armor, so cyberware wins; the lookup never falls
  // back to a later listing.
  const std::pair<const char*, std::optional<std::string_view>> cases[] = {
      {"datajack", "cyberware"},  {"armor_vest", "armor"}, {"", "armor"},
      {"numbered", std::nullopt},  // the first category listing it has no text id
      {"3", std::nullopt},         // item ids that are no text never match
      {"unknown", std::nullopt},
  };
  for (const auto& [gear_id, category] : cases) {
    EXPECT_EQ(gear_category_id(catalogue, gear_id), category) << gear_id;
  }
  // Catalogues without gear.categories, or holding it in the wrong type, give no category.
  for (const char* other : {"{}", R"({"gear": {"categories": {}}})", R"({"gear": []})", "[]"}) {
    EXPECT_EQ(gear_category_id(json::parse(other), "datajack"), std::nullopt) << other;
  }
}

TEST(GearCategoryId, FindsTheItemWhereTheLookupStopped) {
  const json catalogue = json::parse(kGearCatalogue);
  // The essence_cost check shows the item returned is the cyberware listing, since the armor
  // listing has no such field.
  const auto found = find_catalogue_gear(catalogue, "datajack");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->item->at("essence_cost"), 0.1);
  EXPECT_EQ(found->category->at("id"), "cyberware");
}

}  // namespace
}  // namespace mg::host::sheet
