// A page's string read from its JSON text: the decoding itself as a table, and the same table
// through the script engine's own JSON.stringify, so that the engine's escaping of unpaired
// surrogates and NULs is checked too.
#include "host/shell/gtk/page_text_json.h"

#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include <string>

namespace mg::host::shell {
namespace {

using namespace std::string_literals;

// Each row serves two tests: json is decoded by the host, and script is run through the engine to
// confirm that json is exactly what JSON.stringify produces. A row is well_formed only when
// nothing in its text had to be mended.
struct Case {
  const char* script;  // a script string literal
  const char* json;    // its JSON text, as JSON.stringify writes it
  std::string text;    // what the host reads
  bool well_formed;
};

// These bytes stand in for each unpaired surrogate and each broken UTF-8 sequence. Every row whose
// text holds them expects well_formed to be false.
const std::string kMended = "\xEF\xBF\xBD";

const Case kCases[] = {
    {R"('')", R"("")", "", true},
    {R"('list_characters')", R"("list_characters")", "list_characters", true},
    {R"('a\0b')", R"("a\u0000b")", "a\0b"s, true},
    {R"('\0')", R"("\u0000")", "\0"s, true},
    {R"('"\\/\b\f\n\r\t\x01\x1f\x7f')",
     R"("\"\\/\b\f\n\r\t\u0001\u001f)"
     "\x7f\"",
     "\"\\/\b\f\n\r\t\x01\x1f\x7f", true},
    {R"('é€😀')", "\"é€😀\"", "é€😀", true},
    {R"('\u2028\u2029\uFEFF\uFFFD')", "\"\u2028\u2029\uFEFF\uFFFD\"", "\u2028\u2029\uFEFF\uFFFD",
     true},
    {R"('count\uD800')", R"("count\ud800")", "count" + kMended, false},
    {R"('\uDC00count')", R"("\udc00count")", kMended + "count", false},
    {R"('\uDBFF\uDBFF\uDFFF')",
     R"("\udbff)"
     "\xF4\x8F\xBF\xBF\"",
     kMended + "\xF4\x8F\xBF\xBF", false},
    {R"('\uDE00\uD83D')", R"("\ude00\ud83d")", kMended + kMended, false},
    {R"('\uD800\0\uDC00')", R"("\ud800\u0000\udc00")", kMended + "\0"s + kMended, false},
};

TEST(PageTextJson, DecodesTheStringAndMendsUnpairedSurrogates) {
  for (const Case& c : kCases) {
    const auto read = page_text_from_json(c.json);
    ASSERT_TRUE(read.has_value()) << c.json;
    EXPECT_EQ(read->text, c.text) << c.json;
    EXPECT_EQ(read->well_formed, c.well_formed) << c.json;
  }
}

// This pins the json column to the engine's real output, so the decoding test above covers what
// pages actually send. The indent of 0 gives compact JSON.
TEST(PageTextJson, TheEngineWritesTheseStringsSo) {
  JSCContext* context = jsc_context_new();
  for (const Case& c : kCases) {
    // A length of -1 means the script is read up to its NUL.
    JSCValue* value = jsc_context_evaluate(context, c.script, -1);
    ASSERT_TRUE(jsc_value_is_string(value)) << c.script;
    char* json = jsc_value_to_json(value, 0);
    EXPECT_STREQ(json, c.json) << c.script;
    g_free(json);
    g_object_unref(value);
  }
  g_object_unref(context);
}

// Hex digits may be either case, and an escaped surrogate pair is joined into one character.
TEST(PageTextJson, EscapedPairsAndEscapesOfAnyCaseAreRead) {
  const struct {
    const char* json;
    std::string text;
  } cases[] = {
      {R"("\ud83d\ude00")", "😀"},
      {R"("\uD83D\uDE00")", "😀"},
      {R"("\u00e9\u00E9\u0041")", "ééA"},
      {R"("\/")", "/"},
  };
  for (const auto& c : cases) {
    const auto read = page_text_from_json(c.json);
    ASSERT_TRUE(read.has_value()) << c.json;
    EXPECT_EQ(read->text, c.text) << c.json;
    EXPECT_TRUE(read->well_formed) << c.json;
  }
}

TEST(PageTextJson, WhatIsNoStringLiteralIsNothing) {
  for (const char* json : {"", "\"", "abc", "12", "null", R"("a)", R"(a")", R"("a"b")", R"("\")",
                           R"("\x41")", R"("\u12")", R"("\u12g4")", "\"a\nb\"", "\"\x01\""}) {
    EXPECT_FALSE(page_text_from_json(json).has_value()) << json;
  }
}

// 0xC3 followed by '(' lacks its continuation byte, and 0xFF is never valid UTF-8. Each becomes
// one mended character.
TEST(PageTextJson, BrokenUtf8IsMendedAndMarked) {
  const auto read = page_text_from_json("\"a\xC3(\xFF\"");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->text, "a" + kMended + "(" + kMended);
  EXPECT_FALSE(read->well_formed);
}

}  // namespace
}  // namespace mg::host::shell
