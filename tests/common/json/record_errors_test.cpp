/*
 * Checks the wording of reader errors. It covers describing the value a token starts and
 * describing a parsed nlohmann::json value. It also covers echoing found text, shortened to 100
 * characters and mended as UTF-8, and the phrasing of each kind of mismatch.
 */
#include "common/json/record_errors.h"

#include <gtest/gtest.h>

#include <string>

namespace mg::json {
namespace {

TEST(JsonRecordErrors, DescribesTheValueATokenStartsItsNumberAsTheTextWritesIt) {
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
      // A string as the writer writes its decoded text.
      {R"("a\u00e9\"b\u0001")", "string \"a\xC3\xA9\\\"b\\u0001\""},
      {"[1, 2]", "array"},
      {"{\"k\": 1}", "object"},
  };
  for (const auto& c : cases) {
    // NumberRange::unbounded lets the lexer take numbers past 64 bits and past double range, such
    // as 1e400. The description can then repeat them exactly as written.
    Lexer lexer(c.text, NumberRange::unbounded);
    const Result<Token> token = lexer.next();
    ASSERT_TRUE(token.ok()) << c.text << ": " << token.error();
    // Arrays and objects are told by kind only, from their first token.
    EXPECT_EQ(describe_token(lexer, *token), c.description) << c.text;
  }
}

TEST(JsonRecordErrors, DescribesAParsedValueItsNumberAsTheWriterPrintsIt) {
  using nlohmann::json;
  const std::pair<json, std::string> cases[] = {
      {json(nullptr), "null"},
      {json(true), "boolean `true`"},
      {json(false), "boolean `false`"},
      {json(5), "integer `5`"},
      {json(-5), "integer `-5`"},
      {json(6.0), "floating point `6.0`"},
      {json(1e21), "floating point `1e21`"},
      {json("a\"b"), "string \"a\\\"b\""},
      {json::array(), "array"},
      {json::object(), "object"},
  };
  for (const auto& [value, description] : cases) {
    // Parsed numbers are printed as the writer prints them: 6.0 keeps its ".0" and 1e21 keeps its
    // exponent form.
    EXPECT_EQ(describe_value(value), description) << value.dump();
  }
}

TEST(JsonRecordErrors, EchoesAFoundTextShortAndWhole) {
  // 100 characters are echoed whole. With 101, the text is cut to 100 and an ellipsis (U+2026) is
  // added inside the quotes.
  EXPECT_EQ(describe_found(FoundKind::string, std::string(100, 's')),
            "string \"" + std::string(100, 's') + "\"");
  EXPECT_EQ(describe_found(FoundKind::string, std::string(101, 's')),
            "string \"" + std::string(100, 's') + "\u2026\"");
  // The cut sequence "\xC3" becomes one U+FFFD, and the '(' after it is kept.
  EXPECT_EQ(echoed("a\xC3("), "a\xEF\xBF\xBD(");
}

TEST(JsonRecordErrors, WordsEachKindOfMismatch) {
  // expecting_string supplies the phrase "a string".
  EXPECT_EQ(invalid_type("integer `5`", expecting_string),
            "invalid type: integer `5`, expected a string");
  EXPECT_EQ(invalid_value("integer `256`", "an integer from 0 to 255"),
            "invalid value: integer `256`, expected an integer from 0 to 255");
  EXPECT_EQ(invalid_length(5, "struct CharacterSummary with 6 elements"),
            "invalid length 5, expected struct CharacterSummary with 6 elements");
  EXPECT_EQ(duplicate_field("id"), "duplicate field `id`");
  EXPECT_EQ(missing_field("name"), "missing field `name`");
}

}  // namespace
}  // namespace mg::json
