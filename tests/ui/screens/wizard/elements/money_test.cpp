// Money with its digits grouped by three, and with the yen sign.

#include "src/screens/wizard/elements/money.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace mg::ui {
namespace {

TEST(Money, GroupsDigitsByThreeFromTheRight) {
  struct Case {
    std::int64_t amount;
    const char* text;
  };
  // Commas separate each group of three digits, counted from the right. A minus sign comes before
  // the digits and is never grouped. The ends of both int32 and int64 are included, and the int64
  // minimum has no positive int64 counterpart.
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {1250, "1,250"},
      {8000, "8,000"},
      {100000, "100,000"},
      {450000, "450,000"},
      {1000000, "1,000,000"},
      {-1, "-1"},
      {-999, "-999"},
      {-2000, "-2,000"},
      {-123456, "-123,456"},
      {std::numeric_limits<std::int32_t>::max(), "2,147,483,647"},
      {std::numeric_limits<std::int32_t>::min(), "-2,147,483,648"},
      {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_nuyen(c.amount), c.text) << c.amount;
}

// yen puts the yen sign after the grouped digits. For a negative amount the minus stays in front,
// as in -2,000¥.
TEST(Money, YenIsTheGroupedDigitsFollowedByTheSign) {
  EXPECT_EQ(yen(0), "0\u00A5");
  EXPECT_EQ(yen(450000), "450,000\u00A5");
  EXPECT_EQ(yen(-2000), "-2,000\u00A5");
}

}  // namespace
}  // namespace mg::ui
