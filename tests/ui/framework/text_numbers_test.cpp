// Numbers for repeated short texts: given in order of first sight, the same for the same text,
// distinct for texts that differ in any byte, and refused only for new texts once full.

#include "framework/text_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mg::ui {
namespace {

struct Lookup {
  std::string text;
  std::uint32_t number;
  bool fresh;
};

TEST(TextNumbers, NumbersTextsInOrderOfFirstSightAndKnowsThemAgain) {
  const Lookup lookups[] = {
      {"div", 0, true},   {"class", 1, true}, {"div", 0, false},  {"", 2, true},
      {"Div", 3, true},   {"div ", 4, true},  {"", 2, false},     {"class", 1, false},
      {std::string("a\0b", 3), 5, true},      {std::string("a\0c", 3), 6, true},
      {std::string("a\0b", 3), 5, false},
  };
  TextNumbers numbers;
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(lookup.text);
    const auto found = numbers.number(lookup.text);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->number, lookup.number);
    EXPECT_EQ(found->fresh, lookup.fresh);
  }
  EXPECT_EQ(numbers.size(), 7u);
}

TEST(TextNumbers, WhenFullRefusesOnlyNewTextsAndStillFindsEveryKnownOne) {
  TextNumbers numbers;
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < TextNumbers::kMostTexts; ++i) texts.push_back("t" + std::to_string(i * 7919));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto found = numbers.number(texts[i]);
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->number, i);
    ASSERT_TRUE(found->fresh);
  }
  EXPECT_FALSE(numbers.number("one too many").has_value());
  EXPECT_FALSE(numbers.number("one too many").has_value());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto found = numbers.number(texts[i]);
    ASSERT_TRUE(found.has_value()) << texts[i];
    EXPECT_EQ(found->number, i) << texts[i];
    EXPECT_FALSE(found->fresh) << texts[i];
  }
  EXPECT_EQ(numbers.size(), TextNumbers::kMostTexts);
}

}  // namespace
}  // namespace mg::ui
