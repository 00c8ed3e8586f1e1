#include "common/json/record_errors.h"

#include <gtest/gtest.h>

#include <string>

namespace mg::json {
namespace {

TEST(JsonRecordErrors, DescribesTheValueATokenStartsAsTheTextWritesIt) {
  const struct {
    const char* text;
    const char* description;
  } cases[] = {
      {"null", "null"},
      {"true", "boolean `true`"},
      {"false", "boolean `false`"},
      {"5", "integer `5`"},
      {"-12", "integer `-12`"},
      {"18446744073709551617123", "integer `18446744073709551617123`"},
      {"1.0", "floating point `1.0`"},
      {"5e1", "floating point `5e1`"},
      {"1e400", "floating point `1e400`"},
      {R"("a\u00e9\"b")", R"(string "a\u00e9\"b")"},
      {"[1, 2]", "array"},
      {"{\"k\": 1}", "object"},
  };
  for (const auto& c : cases) {
    Lexer lexer(c.text, NumberRange::unbounded);
    const Result<Token> token = lexer.next();
    ASSERT_TRUE(token.ok()) << c.text << ": " << token.error();
    EXPECT_EQ(describe_token(lexer, *token), c.description) << c.text;
  }
}

TEST(JsonRecordErrors, WordsEachKindOfMismatch) {
  EXPECT_EQ(invalid_type("integer `5`", expecting_string),
            "invalid type: integer `5`, expected a string");
  EXPECT_EQ(invalid_value("integer `256`", "an integer from 0 to 255"),
            "invalid value: integer `256`, expected an integer from 0 to 255");
}

}  // namespace
}  // namespace mg::json
