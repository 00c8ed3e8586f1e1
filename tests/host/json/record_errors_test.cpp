/*
 * Checks the message builders for record-reading errors. describe_found names a value's kind and
 * shows scalars: booleans and numbers in backticks, text as an escaped JSON string, and null,
 * arrays and objects bare. The other builders wrap such descriptions in fixed sentences.
 */
#include "host/json/record_errors.h"

#include <gtest/gtest.h>

namespace mg::host::json {
namespace {

using nlohmann::json;

TEST(JsonRecordErrors, DescribeTheValueFound) {
  const std::pair<json, std::string> cases[] = {
      {json(nullptr), "null"},
      {json(true), "boolean `true`"},
      {json(false), "boolean `false`"},
      {json(5), "integer `5`"},
      {json(-5), "integer `-5`"},
      {json(6.0), "floating point `6.0`"},
      {json("a\"b"), "string \"a\\\"b\""},
      {json::array(), "array"},
      {json::object(), "object"},
  };
  for (const auto& [value, description] : cases) EXPECT_EQ(describe_found(value), description);
}

TEST(JsonRecordErrors, FormTheirDescriptions) {
  EXPECT_EQ(invalid_type(json(nullptr), "struct CharacterSummary"),
            "invalid type: null, expected struct CharacterSummary");
  // expecting_string supplies the phrase "a string" that field-type errors end with.
  EXPECT_EQ(invalid_type(json(3), expecting_string),
            "invalid type: integer `3`, expected a string");
  EXPECT_EQ(invalid_length(5, "struct CharacterSummary with 6 elements"),
            "invalid length 5, expected struct CharacterSummary with 6 elements");
  EXPECT_EQ(duplicate_field("id"), "duplicate field `id`");
  EXPECT_EQ(missing_field("name"), "missing field `name`");
}

}  // namespace
}  // namespace mg::host::json
