/*
 * Tests read_catalogue, which turns catalogue JSON text into typed records or returns an error
 * text. The error names the JSON path, the reason, and the line and column. The cases cover gear
 * records in object form and eight-element array form, integer ranges, single-precision essence,
 * skipped and duplicate keys, syntax errors and the nesting limit. Helpers build a fixed gear file
 * with the item alone on its second line. read_error picks the quality or gear record type from
 * how the text begins.
 */
#include "src/catalogue/catalogue_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace mg::ui {
namespace {

// One gear item per case, alone on the second line of an otherwise fixed file, so that columns
// in the expected errors count from the start of the item text.
std::string gear_file(const std::string& item) {
  return "{\"categories\": [{\"id\": \"melee\", \"name\": \"Melee\", \"gear\": [\n" + item +
         "\n]}]}";
}

// A complete knife object with every required member and no essence_cost.
const std::string kKnife =
    R"({"id": "knife", "name": "Knife", "cost": 50, "availability": 0, "restricted": false, )"
    R"("forbidden": false, "description": "Blade."})";

// The given members go between name and description, so each case chooses the middle fields.
std::string knife_with(const std::string& members) {
  return R"({"id": "knife", "name": "Knife", )" + members + R"(, "description": "Blade."})";
}

std::string quality_file(const std::string& max_level) {
  return R"({"qualities": [{"id": "lucky", "name": "Lucky", "type": "positive", "karma_cost": 12, )"
         R"("description": "Fortune.", "has_levels": false, "max_level": )" +
         max_level + "}]}";
}

// Builds empty nested arrays; depth 3 gives "[[[]]]".
std::string nested_arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct ReadCase {
  const char* name;
  std::string text;
  std::string error;  // empty when the text must be accepted
};

// Texts starting with a qualities object are read as QualityListData. Every other text, including
// the empty one and the HTML page, is read as a gear file.
std::string read_error(const ReadCase& c) {
  if (c.text.starts_with("{\"qualities\"")) {
    Result<QualityListData> result = read_catalogue<QualityListData>(c.text);
    return result ? "" : result.error();
  }
  Result<GearListData> result = read_catalogue<GearListData>(c.text);
  return result ? "" : result.error();
}

// The four required members that stand between name and description.
const std::string kBase =
    R"("cost": 50, "availability": 0, "restricted": false, "forbidden": false)";

TEST(CatalogueReader, AcceptsAndRefusesByTheReadingRules) {
  const ReadCase cases[] = {
      {"object form", gear_file(kKnife), ""},
      {"absent essence", gear_file(knife_with(kBase)), ""},
      {"null essence", gear_file(knife_with(kBase + R"(, "essence_cost": null)")), ""},
      {"integer essence", gear_file(knife_with(kBase + R"(, "essence_cost": 2)")), ""},
      {"decimal essence", gear_file(knife_with(kBase + R"(, "essence_cost": 0.1)")), ""},
      {"exponent essence", gear_file(knife_with(kBase + R"(, "essence_cost": 5e-1)")), ""},
      {"extra keys skipped whatever their value",
       gear_file(knife_with(kBase + R"(, "notes": {"a": [1, 2.5, null, true, "x"]}, "x": null)")),
       ""},
      {"eight-element array form",
       gear_file(R"(["knife", "Knife", 50, 0, false, false, null, "Blade."])"), ""},
      {"smallest and largest signed 32-bit",
       gear_file(knife_with(R"("cost": -2147483648, "availability": 255, "restricted": false, )"
                            R"("forbidden": false)")),
       ""},
      {"white space around the value", " \r\n\t" + gear_file(kKnife) + "\r\n ", ""},
      {"escapes decoded in keys and texts",
       gear_file(
           knife_with(R"("c\u006Fst": 50, "availability": 0, "restricted": false, )"
                      R"("forbidden": false, "notes": "\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00")")),
       ""},
      {"seven-element array", gear_file(R"(["knife", "Knife", 50, 0, false, false, null])"),
       "`categories[0].gear[0]`: invalid length 7, expected struct GearData with 8 elements at "
       "line 2 "
       "column 45"},
      {"nine-element array",
       gear_file(R"(["knife", "Knife", 50, 0, false, false, null, "Blade.", 1])"),
       "`categories[0].gear[0]`: trailing characters at line 2 column 57"},
      {"array form takes the field kinds in order",
       gear_file(R"(["knife", "Knife", "50", 0, false, false, null, "Blade."])"),
       "`categories[0].gear[0].cost`: invalid type: string \"50\", expected an integer from "
       "-2147483648 to 2147483647 "
       "at line 2 column 20"},
      {"cost beyond signed 32-bit",
       gear_file(knife_with(R"("cost": 2147483648, "availability": 0, "restricted": false, )"
                            R"("forbidden": false)")),
       "`categories[0].gear[0].cost`: invalid value: integer `2147483648`, expected an integer "
       "from -2147483648 to "
       "2147483647 at line 2 column 42"},
      {"cost below signed 32-bit",
       gear_file(knife_with(R"("cost": -2147483649, "availability": 0, "restricted": false, )"
                            R"("forbidden": false)")),
       "`categories[0].gear[0].cost`: invalid value: integer `-2147483649`, expected an integer "
       "from -2147483648 to "
       "2147483647 at line 2 column 42"},
      {"a very long integer does not overflow",
       gear_file(knife_with(R"("cost": 18446744073709551617123, "availability": 0, )"
                            R"("restricted": false, "forbidden": false)")),
       "`categories[0].gear[0].cost`: invalid value: integer `18446744073709551617123`, expected "
       "an integer from "
       "-2147483648 to 2147483647 at line 2 column 42"},
      {"availability 256",
       gear_file(knife_with(R"("cost": 50, "availability": 256, "restricted": false, )"
                            R"("forbidden": false)")),
       "`categories[0].gear[0].availability`: invalid value: integer `256`, expected an integer "
       "from 0 to 255 at line 2 "
       "column 62"},
      {"availability -1",
       gear_file(knife_with(R"("cost": 50, "availability": -1, "restricted": false, )"
                            R"("forbidden": false)")),
       "`categories[0].gear[0].availability`: invalid value: integer `-1`, expected an integer "
       "from 0 to 255 at line 2 "
       "column 62"},
      {"availability with an exponent",
       gear_file(knife_with(R"("cost": 50, "availability": 5e1, "restricted": false, )"
                            R"("forbidden": false)")),
       "`categories[0].gear[0].availability`: invalid type: floating point `5e1`, expected an "
       "integer from 0 to 255 at "
       "line 2 column 62"},
      {"max_level 1.0", quality_file("1.0"),
       "`qualities[0].max_level`: invalid type: floating point `1.0`, expected an integer from 0 "
       "to 255 at "
       "line 1 column 148"},
      {"max_level null", quality_file("null"),
       "`qualities[0].max_level`: invalid type: null, expected an integer from 0 to 255 at line 1 "
       "column 148"},
      {"boolean given as a number",
       gear_file(knife_with(R"("cost": 50, "availability": 0, "restricted": 0, )"
                            R"("forbidden": false)")),
       "`categories[0].gear[0].restricted`: invalid type: integer `0`, expected a boolean at line "
       "2 column 79"},
      {"essence given as a string", gear_file(knife_with(kBase + R"(, "essence_cost": "0.1")")),
       "`categories[0].gear[0].essence_cost`: invalid type: string \"0.1\", expected a number or "
       "null at line 2 "
       "column 122"},
      {"essence beyond single precision",
       gear_file(knife_with(kBase + R"(, "essence_cost": 1e39)")),
       "`categories[0].gear[0].essence_cost`: invalid value: floating point `1e39`, expected a "
       "number within single "
       "precision at line 2 column 122"},
      {"the same key twice with equal values", gear_file(knife_with(kBase + R"(, "cost": 50)")),
       "`categories[0].gear[0]`: duplicate field `cost` at line 2 column 106"},
      {"an unknown key twice", gear_file(knife_with(kBase + R"(, "notes": 1, "notes": 1)")),
       "`categories[0].gear[0]`: duplicate field `notes` at line 2 column 118"},
      {"misspelt key is skipped and the real one is missing",
       gear_file(knife_with(R"("Cost": 50, "availability": 0, "restricted": false, )"
                            R"("forbidden": false)")),
       "`categories[0].gear[0]`: missing field `cost` at line 2 column 129"},
      {"missing description", gear_file(R"({"id": "knife", "name": "Knife", )" + kBase + "}"),
       "`categories[0].gear[0]`: missing field `description` at line 2 column 104"},
      {"a record given as a string", gear_file(R"("knife")"),
       "`categories[0].gear[0]`: invalid type: string \"knife\", expected struct GearData at "
       "line 2 column 1"},
      {"trailing text", gear_file(kKnife) + " x", "trailing characters at line 3 column 6"},
      {"a second value", gear_file(kKnife) + "{}", "trailing characters at line 3 column 5"},
      {"empty text", "", "EOF while parsing a value at line 1 column 0"},
      {"an HTML error page", "<!DOCTYPE html>\n<html><body>404</body></html>",
       "expected value at line 1 column 1"},
      {"cut off in the middle", gear_file(kKnife).substr(0, 85),
       "EOF while parsing a string at line 2 column 26"},
      {"two commas in a row", gear_file(knife_with(kBase + ",")),
       "key must be a string at line 2 column 105"},
      {"comma before the closing brace", gear_file(kKnife.substr(0, kKnife.size() - 1) + ",}"),
       "trailing comma at line 2 column 130"},
      {"leading zero",
       gear_file(knife_with(R"("cost": 050, "availability": 0, )"
                            R"("restricted": false, "forbidden": false)")),
       "invalid number at line 2 column 43"},
      {"raw control character in a text", gear_file(knife_with(kBase + ", \"notes\": \"a\tb\"")),
       "control character (\\u0000-\\u001F) found while parsing a string at line 2 column 117"},
      {"invalid UTF-8 in a text", gear_file(knife_with(kBase + ", \"notes\": \"a\xC3(\"")),
       "invalid UTF-8 in string at line 2 column 117"},
      {"lone surrogate escape", gear_file(knife_with(kBase + R"(, "notes": "\ud800x")")),
       "lone surrogate in hex escape at line 2 column 117"},
      {"deep nesting in a skipped value",
       gear_file(knife_with(kBase + R"(, "notes": )" + nested_arrays(100000))),
       "recursion limit exceeded at line 2 column 237"},
      {"a number beyond any double in a skipped key",
       gear_file(knife_with(kBase + R"(, "notes": [1e400, -1e400])")), ""},
      {"essence beyond any double", gear_file(knife_with(kBase + R"(, "essence_cost": -1e400)")),
       "`categories[0].gear[0].essence_cost`: invalid value: floating point `-1e400`, expected a "
       "number within single "
       "precision at line 2 column 122"},
      // The item's members stand inside five arrays and objects, so 122 more reach the limit.
      {"nesting at the limit", gear_file(knife_with(kBase + R"(, "notes": )" + nested_arrays(122))),
       ""},
      {"nesting one past the limit",
       gear_file(knife_with(kBase + R"(, "notes": )" + nested_arrays(123))),
       "recursion limit exceeded at line 2 column 237"},
      {"an integer field given a container", gear_file(R"(["knife", "Knife", {}, 0])"),
       "`categories[0].gear[0].cost`: invalid type: object, expected an integer from -2147483648 "
       "to 2147483647 at line "
       "2 column 20"},
      {"a member without a value", gear_file(knife_with(kBase + R"(, "notes": })")),
       "expected value at line 2 column 115"},
      {"carriage returns do not start lines", "{\r\n\"categories\":\r\n  [1]}",
       "`categories[0]`: invalid type: integer `1`, expected struct GearCategory at line 3 "
       "column 4"},
  };
  // The error text is compared, so an accepted case expects an empty string. EXPECT keeps going,
  // so every failing case is reported under its name.
  for (const ReadCase& c : cases) {
    EXPECT_EQ(read_error(c), c.error) << c.name;
  }
}

// Returns a default GearData when reading fails or the file lacks exactly one category holding one
// item. The caller's comparison then fails instead of indexing out of range.
GearData read_single_item(const std::string& item) {
  Result<GearListData> result = read_catalogue<GearListData>(gear_file(item));
  EXPECT_TRUE(result) << result.error();
  if (!result || result->categories.size() != 1 || result->categories[0].gear.size() != 1) {
    return {};
  }
  return result->categories[0].gear[0];
}

TEST(CatalogueReader, EquivalentFormsReadTheSame) {
  const GearData knife{"knife", "Knife", 50, 0, false, false, std::nullopt, "Blade."};
  EXPECT_EQ(read_single_item(kKnife), knife);
  EXPECT_EQ(read_single_item(knife_with(kBase + R"(, "essence_cost": null)")), knife);
  EXPECT_EQ(read_single_item(R"(["knife", "Knife", 50, 0, false, false, null, "Blade."])"), knife);
  EXPECT_EQ(read_single_item(knife_with(kBase + R"(, "notes": [{"deep": {"x": 1}}])")), knife);
  EXPECT_EQ(read_single_item(knife_with(R"("c\u006Fst": 50, "availability": 0, )"
                                        R"("restricted": false, "forbidden": false)")),
            knife);
}

// Essence is compared as a float, so each literal must give the float nearest its decimal value.
TEST(CatalogueReader, EssenceIsRoundedOnceToSinglePrecision) {
  const auto essence = [](const std::string& literal) {
    return read_single_item(knife_with(kBase + R"(, "essence_cost": )" + literal)).essence_cost;
  };
  EXPECT_EQ(essence("0.1"), 0.1f);
  EXPECT_EQ(essence("2"), 2.0f);
  EXPECT_EQ(essence("2.0"), 2.0f);
  EXPECT_EQ(essence("-0.5"), -0.5f);
  EXPECT_EQ(essence("5E-1"), 0.5f);
  // Halfway between two floats after rounding to double first, but not in the decimal itself.
  EXPECT_EQ(essence("1.00000005960464477550"), 1.00000011920928955078125f);
}

TEST(CatalogueReader, TextsKeepTheirDecodedCharacters) {
  const GearData item = read_single_item(
      R"(["k\u00e9", "\ud83d\ude00 \"q\" \\ \/", 1, 2, true, true, 0.5, "a\nb\u0000c"])");
  EXPECT_EQ(item.id, "k\xC3\xA9");
  EXPECT_EQ(item.name, "\xF0\x9F\x98\x80 \"q\" \\ /");
  EXPECT_EQ(item.description, std::string("a\nb\0c", 5));
  EXPECT_TRUE(item.restricted);
  EXPECT_TRUE(item.forbidden);
}

// Row "A" is given twice, and the later one replaces the earlier; record fields, by contrast,
// refuse duplicates. A row may also come in array form, as row_f does, with a negative resources
// value.
TEST(CatalogueReader, RowsKeepEveryKeyAndTheLaterOfARepeatedOne) {
  const std::string row_a1 =
      R"({"metatypes": [], "attribute_points": 1, "skill_points": 2, "resources": 3, )"
      R"("magic_resonance": []})";
  const std::string row_a2 =
      R"({"metatypes": [{"id": "elf", "adjustment_points": 4}], "attribute_points": 5, )"
      R"("skill_points": 6, "resources": 7, "magic_resonance": [{"type": "adept", "rating": 8}]})";
  const std::string row_f = R"([[["human", 9]], 10, 11, -12, [["mundane", 0]]])";
  Result<PriorityTableData> result = read_catalogue<PriorityTableData>(
      R"({"rows": {"A": )" + row_a1 + R"(, "F": )" + row_f + R"(, "A": )" + row_a2 + "}}");
  ASSERT_TRUE(result) << result.error();
  PriorityTableData expected;
  expected.rows["A"] = {{{"elf", 4}}, 5, 6, 7, {{"adept", 8}}};
  expected.rows["F"] = {{{"human", 9}}, 10, 11, -12, {{"mundane", 0}}};
  EXPECT_EQ(*result, expected);
}

// Rows in an array are refused, with the error pointing at the opening bracket in column 10.
TEST(CatalogueReader, RowsRefuseAnythingButAnObject) {
  Result<PriorityTableData> result = read_catalogue<PriorityTableData>(R"({"rows": []})");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "`rows`: invalid type: array, expected an object at line 1 column 10");
}

// Skills are read from nested arrays: the list record and each skill are given in array form.
// Metatype attributes are nine [min, max] pairs in a fixed order. The eighth pair, [1,8], is the
// only one with 8, and it is read as charisma.
TEST(CatalogueReader, EveryFileRecordHasItsReader) {
  EXPECT_EQ(read_catalogue<MetatypeListData>(R"({"metatypes": []})")->metatypes.size(), 0u);
  EXPECT_EQ(read_catalogue<SkillListData>(R"([[["a", "A", "agility", "d"]]])")->skills[0],
            (SkillData{"a", "A", "agility", "d"}));
  Result<MetatypeListData> metatypes = read_catalogue<MetatypeListData>(
      R"({"metatypes": [{"id": "elf", "name": "Elf", "racial_qualities": ["x"], "attributes": )"
      R"([[1,6],[1,7],[1,6],[1,6],[1,6],[1,6],[1,6],[1,8],[1,6]]}]})");
  ASSERT_TRUE(metatypes) << metatypes.error();
  EXPECT_EQ(metatypes->metatypes[0].attributes.charisma, (AttributeRange{1, 8}));
  EXPECT_EQ(metatypes->metatypes[0].racial_qualities, std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace mg::ui
