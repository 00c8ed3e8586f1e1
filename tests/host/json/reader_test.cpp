/*
 * Tests the JSON reader from the outside. Each accepted text is read and written back compactly,
 * so the expected string shows what was kept. Each refused text must give one exact error message
 * ending in a 1-based line and column. Nesting is probed at the 127-level limit. The last two
 * tests drive the lower-level pair directly: a Lexer is advanced by hand, read_value gets the
 * first token of a value plus the count of containers already open, and the lexer must then stand
 * just past that value.
 */
#include "host/json/reader.h"

#include <gtest/gtest.h>

#include <string>

#include "host/json/writer.h"

namespace mg::host::json {
namespace {

// One text the reader must accept, paired with the compact text written back from its value.
struct Accepted {
  std::string text;
  std::string compact;  // the value written back, which shows each number's kind
};

TEST(JsonReader, ReadsEveryKindOfValue) {
  // The written forms show the rules. An integer with a minus sign and zero reads as integer 0,
  // while -0.0 stays a negative float. An exponent always makes a float, so 1e2 writes as 100.0. A
  // duplicate key keeps its last value, and keys come back sorted, also after escape decoding. A
  // value below the smallest double reads as a zero of the same sign instead of failing.
  const Accepted cases[] = {
      {"null", "null"},
      {"true", "true"},
      {"false", "false"},
      {" \t\r\n6 \t\r\n", "6"},
      {"6.0", "6.0"},
      {"-6", "-6"},
      {"-0", "0"},
      {"-0.0", "-0.0"},
      {"1e2", "100.0"},
      {"1E+2", "100.0"},
      {"25e-1", "2.5"},
      {"0.1", "0.1"},
      {"18446744073709551615", "18446744073709551615"},
      {"-9223372036854775808", "-9223372036854775808"},
      // One past the 64-bit ranges: the nearest double.
      {"18446744073709551616", "18446744073709552000.0"},
      {"-9223372036854775809", "-9223372036854776000.0"},
      // Below the smallest double: the nearest double is zero.
      {"1e-400", "0.0"},
      {"-1e-400", "-0.0"},
      {"0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000001e3",
       "0.0"},
      {"\"\"", "\"\""},
      {"[]", "[]"},
      {"{}", "{}"},
      {"[ 1 , [ 2 , { } ] ]", "[1,[2,{}]]"},
      {"{ \"b\" : 1 , \"a\" : [ ] }", "{\"a\":[],\"b\":1}"},
      {"{\"a\":1,\"a\":2}", "{\"a\":2}"},
      {"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"\\\"\\\\/\\b\\f\\n\\r\\t\""},
      {"\"\\u0041\\u00e9\\u00E9\\u20ac\"", "\"A\u00e9\u00e9\u20ac\""},
      {"\"\\ud83d\\ude00\"", "\"\U0001F600\""},
      {"\"\\u0000\"", "\"\\u0000\""},
      {"\"\x7f \u00e9 \U0001F600\"", "\"\x7f \u00e9 \U0001F600\""},
      {"{\"\\u0062\":0,\"a\":0}", "{\"a\":0,\"b\":0}"},
  };
  // ASSERT ends the test at the first refused text instead of going on to dereference the failed
  // result.
  for (const Accepted& c : cases) {
    const Result<nlohmann::json> value = read(c.text);
    ASSERT_TRUE(value.ok()) << c.text << ": " << value.error();
    EXPECT_EQ(write_compact(*value), c.compact) << c.text;
  }
}

// Integers without a minus read as unsigned and with a minus as signed, and any fraction or
// exponent makes a float. The text one past the unsigned range falls over to float instead of
// failing.
TEST(JsonReader, KeepsTheKindOfEachNumber) {
  EXPECT_TRUE(read("6")->is_number_unsigned());
  EXPECT_TRUE(read("-6")->is_number_integer());
  EXPECT_FALSE(read("-6")->is_number_unsigned());
  EXPECT_TRUE(read("6.0")->is_number_float());
  EXPECT_TRUE(read("6e0")->is_number_float());
  EXPECT_EQ(read("18446744073709551615")->get<std::uint64_t>(), UINT64_MAX);
  EXPECT_EQ(read("-9223372036854775808")->get<std::int64_t>(), INT64_MIN);
  EXPECT_TRUE(read("18446744073709551616")->is_number_float());
}

// One text the reader must refuse, with a label for failure output and the whole expected message.
struct Refused {
  std::string name;
  std::string text;
  std::string error;
};

TEST(JsonReader, RefusesMalformedTextNamingLineAndColumn) {
  // Columns are 1-based and point at the offending character; end-of-input errors point at the
  // last character read, so empty input gives column 0. Whitespace is only space, tab, CR and LF,
  // so a form feed, a no-break space or a byte-order mark is an unexpected value. Only a line feed
  // starts a new line: a lone CR counts as a column. Columns count UTF-8 characters, not bytes: in
  // the last case x is the sixth character but the tenth byte.
  const Refused cases[] = {
      {"empty", "", "EOF while parsing a value at line 1 column 0"},
      {"whitespace only", " \n ", "EOF while parsing a value at line 2 column 1"},
      {"byte-order mark", "\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
      {"form feed", "\f1", "expected value at line 1 column 1"},
      {"no-break space", "\u00a01", "expected value at line 1 column 1"},
      {"control byte", "\x01", "expected value at line 1 column 1"},
      {"trailing text", "{} x", "trailing characters at line 1 column 4"},
      {"second value", "1 2", "trailing characters at line 1 column 3"},
      {"letters after a number", "12ab", "trailing characters at line 1 column 3"},
      {"letters after a literal", "truex", "trailing characters at line 1 column 5"},
      {"trailing comma in array", "[1,]", "trailing comma at line 1 column 4"},
      {"trailing comma in object", "{\"a\":1,}", "trailing comma at line 1 column 8"},
      {"missing comma", "[1 2]", "expected `,` or `]` at line 1 column 4"},
      {"missing comma in object", "{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
      {"leading comma", "[,1]", "expected value at line 1 column 2"},
      {"missing colon", "{\"a\" 1}", "expected `:` at line 1 column 6"},
      {"key not a string", "{1:2}", "key must be a string at line 1 column 2"},
      {"missing value", "{\"a\":}", "expected value at line 1 column 6"},
      {"unclosed array", "[", "EOF while parsing a list at line 1 column 1"},
      {"unclosed array after element", "[1", "EOF while parsing a list at line 1 column 2"},
      {"unclosed array after comma", "[1,", "EOF while parsing a value at line 1 column 3"},
      {"unclosed object", "{", "EOF while parsing an object at line 1 column 1"},
      {"unclosed object after key", "{\"a\"", "EOF while parsing an object at line 1 column 4"},
      {"unclosed object after colon", "{\"a\":", "EOF while parsing a value at line 1 column 5"},
      {"unclosed string", "\"abc", "EOF while parsing a string at line 1 column 4"},
      {"unclosed escape", "\"\\", "EOF while parsing a string at line 1 column 2"},
      {"short hex escape", "\"\\u12", "EOF while parsing a string at line 1 column 5"},
      {"closing bracket alone", "]", "expected value at line 1 column 1"},
      {"raw tab in string", "\"a\tb\"",
       "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
      {"raw line feed in string", "\"a\nb\"",
       "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
      {"unknown escape", "\"\\x\"", "invalid escape at line 1 column 3"},
      {"bad hex digit", "\"\\u12g4\"", "invalid hex escape at line 1 column 6"},
      {"lone leading surrogate", "\"\\ud83d\"", "lone surrogate in hex escape at line 1 column 3"},
      {"lone trailing surrogate", "\"\\ude00\"", "lone surrogate in hex escape at line 1 column 3"},
      {"leading surrogate before a letter", "\"\\ud83d\\u0041\"",
       "lone surrogate in hex escape at line 1 column 3"},
      {"two leading surrogates", "\"\\ud83d\\ud83d\"",
       "lone surrogate in hex escape at line 1 column 3"},
      {"broken UTF-8", "\"\xC3\x28\"", "invalid UTF-8 in string at line 1 column 2"},
      {"UTF-8 surrogate", "\"\xED\xA0\x80\"", "invalid UTF-8 in string at line 1 column 2"},
      {"overlong UTF-8", "\"\xC0\xAF\"", "invalid UTF-8 in string at line 1 column 2"},
      {"UTF-8 above U+10FFFF", "\"\xF4\x90\x80\x80\"",
       "invalid UTF-8 in string at line 1 column 2"},
      {"cut UTF-8", "\"\xE2\x82", "invalid UTF-8 in string at line 1 column 2"},
      {"leading zero", "01", "invalid number at line 1 column 2"},
      {"minus alone", "-", "invalid number at line 1 column 1"},
      {"minus before letter", "-a", "invalid number at line 1 column 2"},
      {"no fraction digits", "1.", "invalid number at line 1 column 2"},
      {"no exponent digits", "1e+", "invalid number at line 1 column 3"},
      {"leading point", ".5", "expected value at line 1 column 1"},
      {"leading plus", "+1", "expected value at line 1 column 1"},
      {"too large", "[1e400]", "number out of range at line 1 column 2"},
      {"too large negative", "-1e400", "number out of range at line 1 column 1"},
      {"not a number", "NaN", "expected value at line 1 column 1"},
      {"infinity", "Infinity", "expected value at line 1 column 1"},
      {"cut literal", "tru", "invalid literal at line 1 column 1"},
      {"capital literal", "Null", "expected value at line 1 column 1"},
      {"wrong literal", "nulL", "invalid literal at line 1 column 1"},
      {"single quotes", "'a'", "expected value at line 1 column 1"},
      {"later line", "[\n  1,\n  x]", "expected value at line 3 column 3"},
      {"carriage return breaks no line", "1\r\rx", "trailing characters at line 1 column 4"},
      {"CR LF line ends", "[\r\n1,\r\n]", "trailing comma at line 3 column 1"},
      {"columns count characters", "\"\u00e9\U0001F600\" x",
       "trailing characters at line 1 column 6"},
  };
  // ASSERT_FALSE comes before error() so that a case the reader wrongly accepts stops here with
  // its name.
  for (const Refused& c : cases) {
    const Result<nlohmann::json> value = read(c.text);
    ASSERT_FALSE(value.ok()) << c.name;
    EXPECT_EQ(value.error(), c.error) << c.name;
  }
}

// How nested() builds each level: all arrays, all objects, or arrays at even levels and objects at
// odd ones.
enum class Shape { arrays, objects, arrays_of_objects };

// `levels` containers inside each other around a 0, each an array or an object `{"a": ...}`.
std::string nested(int levels, Shape shape) {
  // Openers are appended and closers prepended, so the closers come out in reverse order;
  // nested(2, arrays_of_objects) adds [ then {"a": and returns [{"a":0}].
  std::string open, close;
  for (int level = 0; level < levels; ++level) {
    const bool object = shape == Shape::objects || (shape == Shape::arrays_of_objects && level % 2);
    open += object ? "{\"a\":" : "[";
    close.insert(0, object ? "}" : "]");
  }
  return open + "0" + close;
}

// The column of the n-th opening bracket or brace of a one-line text.
std::size_t column_of_opening(std::string_view text, int n) {
  // n is counted down at each opener, and at + 1 turns the 0-based index into the reader's 1-based
  // column. For 128 arrays the 128th [ is at index 127, column 128; for 128 objects each opener
  // takes five characters, so it is at column 636. Zero is returned when there are fewer than n
  // openers.
  for (std::size_t at = 0; at < text.size(); ++at) {
    if ((text[at] == '[' || text[at] == '{') && --n == 0) return at + 1;
  }
  return 0;
}

// In all three shapes 127 nested containers are accepted and the 128th opener is refused at its
// own column, so arrays and objects count toward one shared depth.
TEST(JsonReader, Accepts127LevelsAndRefusesThe128th) {
  for (const Shape shape : {Shape::arrays, Shape::objects, Shape::arrays_of_objects}) {
    const std::string deepest = nested(127, shape);
    const Result<nlohmann::json> accepted = read(deepest);
    EXPECT_TRUE(accepted.ok()) << deepest << ": " << accepted.error();

    const std::string too_deep = nested(128, shape);
    const Result<nlohmann::json> refused = read(too_deep);
    // ASSERT before error() so that a too-deep text the reader accepts stops the checks for this
    // shape.
    ASSERT_FALSE(refused.ok()) << too_deep;
    EXPECT_EQ(refused.error(), "recursion limit exceeded at line 1 column " +
                                   std::to_string(column_of_opening(too_deep, 128)));
  }
}

TEST(JsonReader, ReadValueCountsTheLevelsOfItsCaller) {
  // A value read by another reader from inside two open containers may add 125 levels.
  for (const int levels : {125, 126}) {
    // lexer.next() consumes the first [ so read_value starts from that token; with 2 levels from
    // the caller, 125 + 2 = 127 reads and 126 + 2 = 128 is refused.
    const std::string text = nested(levels, Shape::arrays);
    Lexer lexer(text);
    const Result<Token> first = lexer.next();
    ASSERT_TRUE(first.ok());
    const Result<nlohmann::json> value = read_value(lexer, *first, 2);
    EXPECT_EQ(value.ok(), levels == 125) << levels;
  }
}

// After read_value returns the array, the next token must be the comma that follows it, so a
// calling reader can go on with its own object.
TEST(JsonReader, ReadValueLeavesTheLexerAfterTheValue) {
  const std::string text = "{\"x\": [1, {\"y\": null}], \"z\": 2}";
  Lexer lexer(text);
  // The object opener, the key x and the colon are consumed by hand, as a calling reader would
  // before handing over the value.
  ASSERT_EQ(lexer.next()->kind, TokenKind::begin_object);
  ASSERT_EQ(lexer.next()->text, "x");
  ASSERT_EQ(lexer.next()->kind, TokenKind::colon);
  const Result<Token> first = lexer.next();
  ASSERT_TRUE(first.ok());
  // Level 1 stands for the enclosing object, which is already open.
  const Result<nlohmann::json> value = read_value(lexer, *first, 1);
  ASSERT_TRUE(value.ok()) << value.error();
  EXPECT_EQ(write_compact(*value), "[1,{\"y\":null}]");
  EXPECT_EQ(lexer.next()->kind, TokenKind::comma);
}

}  // namespace
}  // namespace mg::host::json
