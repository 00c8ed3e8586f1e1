/*
 * Tests the locale-independent case mapping of UTF-8 text: full lower-casing with the Greek final
 * sigma rule, and upper-casing only the first character.
 */
#include "host/export/unicode_case.h"

#include <gtest/gtest.h>

namespace mg::host {
namespace {

TEST(UnicodeCase, LowerCaseMapsEveryCharacterWithTheFinalSigmaRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"Human", "human"},
      {"ORK", "ork"},
      {"", ""},
      {"ÉLFE", "élfe"},
      {"ΟΔΟΣ", "οδος"},
      {"ΣΟΦΟΣ ΣΟΦΟΣ.", "σοφος σοφος."},
      {"İ", "i\xcc\x87"},  // full mapping: i and a combining dot above, whatever the locale
      {"A\xff"
       "B",
       "a\xff"
       "b"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(lower_case(input), expected) << input;
}

TEST(UnicodeCase, CapitalizeFirstUsesTheFullUpperCaseOfOneCharacter) {
  const std::pair<const char*, const char*> cases[] = {
      {"agility", "Agility"},
      {"", ""},
      {"Agility", "Agility"},
      {"3rd", "3rd"},
      {"ßtraße", "SStraße"},
      {"éa", "Éa"},
      {"ǆx", "Ǆx"},
      {"iaa", "Iaa"},
      {"\xff"
       "abc",
       "\xff"
       "abc"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(capitalize_first(input), expected) << input;
}

}  // namespace
}  // namespace mg::host
