/*
 * Checks the sheet's text helpers: markup escaping, printing of doubles and integers, and joining
 * lines.
 */
#include "host/export/sheet/sheet_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace mg::host::sheet {
namespace {

TEST(SheetText, EscapeReplacesTheFiveMarkupCharactersOnly) {
  EXPECT_EQ(escape(R"(Tom & "Jerry" <b>'s</b>)"),
            "Tom &amp; &quot;Jerry&quot; &lt;b&gt;&#39;s&lt;/b&gt;");
  // Escaping is not idempotent: an existing entity has its ampersand escaped again, so text must
  // be escaped exactly once.
  EXPECT_EQ(escape("&amp;"), "&amp;amp;");
  // Multi-byte UTF-8, tabs and line feeds pass through byte for byte.
  EXPECT_EQ(escape("Ünïcødé — ¥ \t\n"), "Ünïcødé — ¥ \t\n");
  EXPECT_EQ(escape(""), "");
}

TEST(SheetText, NumbersPrintShortestWithoutExponentOrWholeFraction) {
  // The first value needs all seventeen significant digits to read back as the same double, so
  // none are dropped.
  const std::pair<double, const char*> cases[] = {
      {0.10000000149011612, "0.10000000149011612"},
      {2.0, "2"},
      {0.5, "0.5"},
      {0.0, "0"},
      {-5.25, "-5.25"},
      {1e21, "1000000000000000000000"},
      {1e-7, "0.0000001"},
      {123456789.125, "123456789.125"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(print_number(value), expected) << expected;
  // The largest double is written out in full, 309 digits, since no exponent is ever used.
  EXPECT_EQ(print_number(std::numeric_limits<double>::max()).size(), 309u);
  EXPECT_EQ(print_number(std::numeric_limits<double>::denorm_min()).substr(0, 4), "0.00");
}

TEST(SheetText, IntegersPrintInPlainDecimal) {
  EXPECT_EQ(print_integer(std::int64_t{-5}), "-5");
  EXPECT_EQ(print_integer(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(print_integer(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(print_integer(std::uint64_t{39000}), "39000");
}

TEST(SheetText, ListingEndsEveryLineButTheLastWithALineFeed) {
  // Lines are joined as they are, so an empty one yields two line feeds in a row and no line feed
  // ends the text.
  EXPECT_EQ(listing({"a", "", "b\nc", "d"}), "a\n\nb\nc\nd");
  EXPECT_EQ(listing({"only"}), "only");
  EXPECT_EQ(listing({}), "");
}

}  // namespace
}  // namespace mg::host::sheet
