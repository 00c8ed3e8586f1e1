/*
 * Checks the JSON lexer: the kind and byte offset of each token, the values it decodes, a byte
 * that starts no token, expect_end's handling of trailing text, and how error_at names the
 * position of an offset.
 */
#include "common/json/lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mg::json {
namespace {

TEST(JsonLexer, ReadsTokensWithTheirOffsets) {
  // Offsets are the bytes where tokens start. The string "k\n" starts with its quote at 4, and its
  // escape takes two bytes, so after the closing quote and a space the colon is at 10.
  const std::string text = " [ {\"k\\n\" : -5, \"v\": 7, \"f\": 2.5e1}, true, false, null ] ";
  struct Expected {
    TokenKind kind;
    std::size_t offset;
  };
  // A minus sign makes -5 a signed_integer, while 7 is unsigned_integer. The end token's offset is
  // the text's full length, after the trailing space.
  const std::vector<Expected> expected = {
      {TokenKind::begin_array, 1},
      {TokenKind::begin_object, 3},
      {TokenKind::string, 4},
      {TokenKind::colon, 10},
      {TokenKind::signed_integer, 12},
      {TokenKind::comma, 14},
      {TokenKind::string, 16},
      {TokenKind::colon, 19},
      {TokenKind::unsigned_integer, 21},
      {TokenKind::comma, 22},
      {TokenKind::string, 24},
      {TokenKind::colon, 27},
      {TokenKind::floating, 29},
      {TokenKind::end_object, 34},
      {TokenKind::comma, 35},
      {TokenKind::boolean, 37},
      {TokenKind::comma, 41},
      {TokenKind::boolean, 43},
      {TokenKind::comma, 48},
      {TokenKind::null, 50},
      {TokenKind::end_array, 55},
      {TokenKind::end, 57},
  };
  Lexer lexer(text);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Result<Token> token = lexer.next();
    ASSERT_TRUE(token.ok()) << i << ": " << token.error();
    EXPECT_EQ(token->kind, expected[i].kind) << "token " << i;
    EXPECT_EQ(token->offset, expected[i].offset) << "token " << i;
  }
}

TEST(JsonLexer, CarriesDecodedValues) {
  Lexer lexer("\"a\\tb\" -5 7 2.5e1 true false");
  EXPECT_EQ(lexer.next()->text, "a\tb");
  EXPECT_EQ(lexer.next()->signed_value, -5);
  EXPECT_EQ(lexer.next()->unsigned_value, 7u);
  EXPECT_EQ(lexer.next()->float_value, 25.0);
  EXPECT_TRUE(lexer.next()->boolean_value);
  EXPECT_FALSE(lexer.next()->boolean_value);
}

TEST(JsonLexer, LeavesAByteThatStartsNoTokenForTheReader) {
  Lexer lexer("  x");
  const Result<Token> token = lexer.next();
  ASSERT_TRUE(token.ok());
  EXPECT_EQ(token->kind, TokenKind::invalid);
  EXPECT_EQ(token->offset, 2u);
  // An invalid byte is not consumed: the next call reports it again, so the reader must stop there
  // itself.
  EXPECT_EQ(lexer.next()->kind, TokenKind::invalid);  // still there
}

TEST(JsonLexer, ExpectEndAcceptsOnlyTrailingWhitespace) {
  Lexer whitespace("1 \t\r\n");
  ASSERT_TRUE(whitespace.next().ok());
  EXPECT_TRUE(whitespace.expect_end().ok());

  Lexer text("1 \n ]");
  ASSERT_TRUE(text.next().ok());
  const Status end = text.expect_end();
  ASSERT_FALSE(end.ok());
  EXPECT_EQ(end.error(), "trailing characters at line 2 column 2");
}

TEST(JsonLexer, NamesThePositionOfAnyOffset) {
  const Lexer lexer("ab\n\u00e9f\n");
  EXPECT_EQ(lexer.error_at(0, "fault").message, "fault at line 1 column 1");
  EXPECT_EQ(lexer.error_at(1, "fault").message, "fault at line 1 column 2");
  EXPECT_EQ(lexer.error_at(5, "fault").message, "fault at line 2 column 2");
  EXPECT_EQ(lexer.error_at(7, "fault").message, "fault at line 3 column 0");  // the end
}

}  // namespace
}  // namespace mg::json
