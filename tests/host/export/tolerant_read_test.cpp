/*
 * Tests the tolerant readers over parsed JSON: each takes a pointer that may be null and answers
 * nullopt, null, false or empty when a value is missing or of the wrong kind, instead of throwing.
 * The pointers from at and member feed straight into the typed readers, so a missing step anywhere
 * ends as a plain absent answer.
 */
#include "host/export/tolerant_read.h"

#include <gtest/gtest.h>

namespace mg::host::tolerant {
namespace {

TEST(TolerantRead, PathWalkEndsWithNullOnAnyStepThatFindsNoObject) {
  const Json doc = Json::parse(R"({"a": {"b": {"c": 1}}, "n": 5, "l": [1]})");
  EXPECT_EQ(*at(doc, {"a", "b", "c"}), 1);
  EXPECT_EQ(at(doc, {"a", "x", "c"}), nullptr);
  EXPECT_EQ(at(doc, {"n", "c"}), nullptr);
  // Lists are never indexed: a digit step finds no member.
  EXPECT_EQ(at(doc, {"l", "0"}), nullptr);
  EXPECT_EQ(at(Json(nullptr), {"a"}), nullptr);
  // An empty path returns the document itself.
  EXPECT_EQ(at(doc, {}), &doc);
}

// One JSON text with what each typed reader must answer; nullopt means the reader refuses it.
struct ReadCase {
  const char* json;
  std::optional<std::int64_t> signed_value;
  std::optional<std::uint64_t> unsigned_value;
  std::optional<std::uint8_t> small_value;
  std::optional<double> number_value;
};

TEST(TolerantRead, IntegersOnlyFromIntegerLiteralsWithinTheirWidth) {
  // The integer readers refuse "3.0" and "3e0", which parse as floating point, while number takes
  // any numeric value. small_unsigned keeps only the low eight bits instead of refusing: 300 gives
  // 300 - 256 = 44, and 256 gives 0. UINT64_MAX lies beyond the signed range, so signed_integer
  // refuses it.
  const ReadCase cases[] = {
      {"3", 3, 3u, 3, 3.0},
      {"0", 0, 0u, 0, 0.0},
      {"-5", -5, std::nullopt, std::nullopt, -5.0},
      {"3.0", std::nullopt, std::nullopt, std::nullopt, 3.0},
      {"3e0", std::nullopt, std::nullopt, std::nullopt, 3.0},
      {"256", 256, 256u, 0, 256.0},
      {"300", 300, 300u, 44, 300.0},
      {"9223372036854775807", INT64_MAX, 9223372036854775807u, 255, 9223372036854775807.0},
      {"-9223372036854775808", INT64_MIN, std::nullopt, std::nullopt, -9223372036854775808.0},
      {"18446744073709551615", std::nullopt, UINT64_MAX, 255, 18446744073709551615.0},
      {"\"3\"", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"true", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"null", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"[3]", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const Json value = Json::parse(c.json);
    EXPECT_EQ(signed_integer(&value), c.signed_value) << c.json;
    EXPECT_EQ(unsigned_integer(&value), c.unsigned_value) << c.json;
    EXPECT_EQ(small_unsigned(&value), c.small_value) << c.json;
    EXPECT_EQ(number(&value), c.number_value) << c.json;
  }
  EXPECT_EQ(signed_integer(nullptr), std::nullopt);
  EXPECT_EQ(number(nullptr), std::nullopt);
}

TEST(TolerantRead, NonNegativeIntegersBuiltInCodeCountAsUnsigned) {
  // nlohmann holds a parsed non-negative integer as unsigned but this assigned 7 as signed;
  // unsigned_integer must accept both.
  const Json built = 7;  // held as a signed integer
  EXPECT_EQ(unsigned_integer(&built), 7u);
}

TEST(TolerantRead, TextFlagPresenceListAndMembers) {
  const Json doc = Json::parse(R"({"s": "", "t": true, "f": false, "ts": "true", "one": 1,
                                   "z": null, "l": [1, 2], "o": {"b": 1, "a": 2}})");
  EXPECT_EQ(text(member(&doc, "s")), "");
  EXPECT_EQ(text(member(&doc, "one")), std::nullopt);
  // flag is true only for the JSON literal true; the text "true" and the number 1 both read as
  // false.
  EXPECT_TRUE(flag(member(&doc, "t")));
  EXPECT_FALSE(flag(member(&doc, "f")));
  EXPECT_FALSE(flag(member(&doc, "ts")));
  EXPECT_FALSE(flag(member(&doc, "one")));
  EXPECT_FALSE(flag(member(&doc, "missing")));
  EXPECT_TRUE(present(member(&doc, "f")));
  // present counts false as present but an explicit null as absent.
  EXPECT_FALSE(present(member(&doc, "z")));
  EXPECT_FALSE(present(member(&doc, "missing")));
  EXPECT_EQ(list(member(&doc, "l")).size(), 2u);
  // list gives nothing for an object rather than its values.
  EXPECT_TRUE(list(member(&doc, "o")).empty());
  ASSERT_NE(members(member(&doc, "o")), nullptr);
  // nlohmann's default object keeps keys sorted, so "a" comes first though written second.
  EXPECT_EQ(members(member(&doc, "o"))->begin()->first, "a");
  EXPECT_EQ(members(member(&doc, "l")), nullptr);
}

TEST(TolerantRead, FirstWithIdPassesOverNonTextIdsAndTakesTheFirstMatch) {
  // first_with_id skips non-objects and numeric ids, so "1" never matches the id 1, and takes the
  // earlier of two "a" entries.
  const Json items =
      Json::parse(R"([{"id": 1, "n": 0}, "x", {"id": "a", "n": 1}, {"id": "a", "n": 2}])");
  const Json* found = first_with_id(&items, "a");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->at("n"), 1);
  EXPECT_EQ(first_with_id(&items, "1"), nullptr);
  const Json object = Json::parse(R"({"id": "a"})");
  // Only arrays are searched; a bare object with a matching id is not.
  EXPECT_EQ(first_with_id(&object, "a"), nullptr);
}

}  // namespace
}  // namespace mg::host::tolerant
