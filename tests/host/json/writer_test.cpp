/*
 * Tests the writer's two layouts and its pieces. It covers pretty and compact output of whole
 * values, key order, string escaping and repair of broken UTF-8, and shortest float text. It also
 * covers non-finite and extreme integer values, and the ContainerWriter that frames records member
 * by member in the caller's order.
 */
#include "host/json/writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "host/json/reader.h"

namespace mg::host::json {
namespace {

using nlohmann::json;

// Parsed with nlohmann's own parser, not the reader under test, so most tests here depend only on
// the writer.
const json document = json::parse(R"({
  "name": "Ada", "empty_list": [], "empty_object": {}, "level": 6, "essence": 6.0,
  "items": [1, -2, [true, false, null], {"x": "y"}]
})");

TEST(JsonWriter, WritesThePrettyForm) {
  // Two spaces of indent per level and a space after each colon, with keys sorted. Empty
  // containers stay [] and {} on one line, and there is no trailing newline.
  EXPECT_EQ(write_pretty(document),
            "{\n"
            "  \"empty_list\": [],\n"
            "  \"empty_object\": {},\n"
            "  \"essence\": 6.0,\n"
            "  \"items\": [\n"
            "    1,\n"
            "    -2,\n"
            "    [\n"
            "      true,\n"
            "      false,\n"
            "      null\n"
            "    ],\n"
            "    {\n"
            "      \"x\": \"y\"\n"
            "    }\n"
            "  ],\n"
            "  \"level\": 6,\n"
            "  \"name\": \"Ada\"\n"
            "}");
}

TEST(JsonWriter, WritesTheCompactForm) {
  EXPECT_EQ(write_compact(document),
            "{\"empty_list\":[],\"empty_object\":{},\"essence\":6.0,"
            "\"items\":[1,-2,[true,false,null],{\"x\":\"y\"}],\"level\":6,\"name\":\"Ada\"}");
}

TEST(JsonWriter, WritesEmptyAndScalarDocumentsOnOneLine) {
  const std::pair<json, std::string> cases[] = {
      {json::array(), "[]"},   {json::object(), "{}"}, {json("text"), "\"text\""},
      {json(nullptr), "null"}, {json(6.0), "6.0"},     {json(6), "6"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(write_pretty(value), text);
    EXPECT_EQ(write_compact(value), text);
  }
}

TEST(JsonWriter, SortsKeysByTheirBytes) {
  json value = json::object();
  for (const char* key : {"b", "a", "B", "\u00e9", "_", "aa", ""}) value[key] = 0;
  // Order is by byte value: the empty key first, then capitals (0x42) before underscore (0x5F)
  // before lowercase, a prefix before its extensions, and the two-byte é, led by 0xC3, last.
  EXPECT_EQ(write_compact(value), "{\"\":0,\"B\":0,\"_\":0,\"a\":0,\"aa\":0,\"b\":0,\"\u00e9\":0}");
}

TEST(JsonWriter, StoresACharacterDocumentWithItsKeysSorted) {
  const Result<json> character = read(R"({"id": "c1", "meta": {}, "priorities": {},
    "attributes": {}, "skills": {}, "qualities": [], "gear": [], "contacts": [],
    "knowledge_skills": [], "karma": {"total": 50, "spent": 0, "karma_to_nuyen": 0},
    "nuyen": 0})");
  ASSERT_TRUE(character.ok()) << character.error();
  // Keys are sorted at every level, including inside karma.
  EXPECT_EQ(write_compact(*character),
            R"({"attributes":{},"contacts":[],"gear":[],"id":"c1",)"
            R"("karma":{"karma_to_nuyen":0,"spent":0,"total":50},"knowledge_skills":[],"meta":{},)"
            R"("nuyen":0,"priorities":{},"qualities":[],"skills":{}})");
}

TEST(JsonWriter, EscapesOnlyQuotesBackslashesAndControlCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "\"plain\""},
      {"\"", "\"\\\"\""},
      {"\\", "\"\\\\\""},
      {"\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
      {std::string("\0", 1), "\"\\u0000\""},
      {"\x01\x0b\x1a\x1f", "\"\\u0001\\u000b\\u001a\\u001f\""},
      {"/ \x7f \u00e9 \u20ac \U0001F600", "\"/ \x7f \u00e9 \u20ac \U0001F600\""},
  };
  for (const auto& [text, written] : cases) {
    std::string out;
    append_string(out, text);
    EXPECT_EQ(out, written);
  }
}

TEST(JsonWriter, WritesBrokenUtf8AsReplacementCharacters) {
  json value = json::object();
  // Each bad sequence becomes one U+FFFD, in keys and values alike: the stray byte in the key, the
  // lead byte C3 whose next byte ( is no continuation, and the cut sequence at the end. The (
  // itself survives.
  value["key\xFF"] = "a\xC3(b\xE2\x82";
  EXPECT_EQ(write_compact(value), "{\"key\uFFFD\":\"a\uFFFD(b\uFFFD\"}");
  // The repaired text must be accepted by the strict reader.
  EXPECT_TRUE(read(write_compact(value)).ok());
}

TEST(JsonWriter, WritesFloatsShortestWithAFractionOrExponent) {
  // Fixed notation is used from 1e-6 up to below 1e21, always with a fraction, so integral values
  // get .0. Outside that range the digits take an exponent without plus sign or leading zeros, as
  // in 1e21 and 1e-7. Digits are the fewest that round-trip, so 0.1 + 0.2 needs seventeen.
  const std::pair<double, std::string> cases[] = {
      {6.0, "6.0"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
      {0.1, "0.1"},
      {1.5, "1.5"},
      {100.0, "100.0"},
      {123456.0, "123456.0"},
      {1e5, "100000.0"},
      {1e20, "100000000000000000000.0"},
      {4.711815562804477e20, "471181556280447700000.0"},
      {1e21, "1e21"},
      {-4.7118155628044773e21, "-4.7118155628044773e21"},
      {1e-6, "0.000001"},
      {1.5e-6, "0.0000015"},
      {1e-7, "1e-7"},
      {1.25e-10, "1.25e-10"},
      {0.3, "0.3"},
      {0.1 + 0.2, "0.30000000000000004"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e308"},
      {-std::numeric_limits<double>::min(), "-2.2250738585072014e-308"},
  };
  for (const auto& [value, text] : cases) {
    std::string out;
    append_float(out, value);
    EXPECT_EQ(out, text);
  }
}

TEST(JsonWriter, WritesNonFiniteFloatsAsNull) {
  json value = json::array({std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), std::nan("")});
  // Infinities and NaN have no JSON number form and are written as null.
  EXPECT_EQ(write_compact(value), "[null,null,null]");
}

TEST(JsonWriter, WritesTheFullIntegerRanges) {
  json value = json::array(
      {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(), 0, -1});
  EXPECT_EQ(write_compact(value), "[-9223372036854775808,18446744073709551615,0,-1]");
}

TEST(JsonWriter, WritesBytesAsAnArrayOfNumbers) {
  EXPECT_EQ(write_compact(json::binary({1, 255})), "[1,255]");
}

TEST(JsonWriter, FramesRecordsInTheCallersOrder) {
  // A record writer keeps its own member order and nests at any level.
  std::string out = "[\n  ";
  // The constructor writes the opener where out ends. Level 1 places members at four spaces and
  // the closing brace at two, matching the array around it. member writes the separator, newline,
  // indent and key, and the caller appends the value. inner_level gives the level for a nested
  // value.
  ContainerWriter record(out, ContainerWriter::Kind::object, Layout::pretty, 1);
  record.member("zeta");
  append_string(out, "z");
  record.member("alpha");
  append_value(out, json::array({1}), Layout::pretty, record.inner_level());
  record.finish();
  out += "\n]";
  EXPECT_EQ(out, "[\n  {\n    \"zeta\": \"z\",\n    \"alpha\": [\n      1\n    ]\n  }\n]");

  std::string compact;
  // In compact layout element adds only the comma between elements, and finish the closing
  // bracket.
  ContainerWriter list(compact, ContainerWriter::Kind::array, Layout::compact, 0);
  list.element();
  append_signed(compact, -1);
  list.element();
  append_unsigned(compact, 2);
  list.finish();
  EXPECT_EQ(compact, "[-1,2]");
}

}  // namespace
}  // namespace mg::host::json
