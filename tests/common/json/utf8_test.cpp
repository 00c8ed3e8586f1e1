/*
 * Checks UTF-8 validity and lossy mending against a table of byte sequences, and the encoding of
 * code points from one to four bytes.
 */
#include "common/json/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace mg::json {
namespace {

struct Case {
  std::string name;
  std::string bytes;
  std::string lossy;  // equal to `bytes` when they are valid
};

TEST(Utf8, ChecksAndMendsSequences) {
  const std::string fffd(replacement_character);
  // An invalid lead, an overlong form, a surrogate or a value above U+10FFFF gets one U+FFFD per
  // byte. A sequence cut short, by the end or by a byte that does not continue it, gets a single
  // U+FFFD.
  const Case cases[] = {
      {"empty", "", ""},
      {"ASCII", "abc\x7f", "abc\x7f"},
      {"two to four bytes", "\u00e9\u20ac\U0001F600\U0010FFFF", "\u00e9\u20ac\U0001F600\U0010FFFF"},
      {"NUL", std::string("a\0b", 3), std::string("a\0b", 3)},
      {"lone continuation", "a\x80z", "a" + fffd + "z"},
      {"invalid lead", "\xFF\xFE", fffd + fffd},
      {"overlong two bytes", "\xC0\xAF", fffd + fffd},
      {"overlong three bytes", "\xE0\x80\xAF", fffd + fffd + fffd},
      {"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
      {"above U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
      {"cut three bytes", "\xE2\x82", fffd},
      {"cut then letter", "\xE2\x82(", fffd + "("},
      {"cut four bytes", "x\xF0\x9F\x98", "x" + fffd},
  };
  for (const Case& c : cases) {
    // A case counts as valid exactly when mending it changes nothing.
    EXPECT_EQ(is_valid_utf8(c.bytes), c.bytes == c.lossy) << c.name;
    EXPECT_EQ(to_valid_utf8(c.bytes), c.lossy) << c.name;
  }
}

TEST(Utf8, EncodesScalarValues) {
  std::string out;
  // These are one-, two-, three- and four-byte code points, up to the largest, U+10FFFF.
  for (const char32_t code_point : {U'A', U'\u00e9', U'\u20ac', U'\U0001F600', U'\U0010FFFF'}) {
    append_utf8(out, code_point);
  }
  EXPECT_EQ(out, "A\u00e9\u20ac\U0001F600\U0010FFFF");
}

}  // namespace
}  // namespace mg::json
