// The metatype select's option values and their reading back.

#include "src/screens/wizard/elements/metatype_options.h"

#include <gtest/gtest.h>

namespace mg::ui {
namespace {

// Option values are lower-case. Parsing is exact, so "Troll", " elf" and "orc" all fall back to
// Human.
TEST(MetatypeOptions, ReadsEachOptionValueAndTakesAnyOtherTextForHuman) {
  struct Case {
    const char* value;
    MetatypeId metatype;
  };
  for (const Case& c : {Case{"human", MetatypeId::Human}, Case{"elf", MetatypeId::Elf},
                        Case{"dwarf", MetatypeId::Dwarf}, Case{"ork", MetatypeId::Ork},
                        Case{"troll", MetatypeId::Troll}, Case{"", MetatypeId::Human},
                        Case{"Troll", MetatypeId::Human}, Case{" elf", MetatypeId::Human},
                        Case{"orc", MetatypeId::Human}}) {
    EXPECT_EQ(parse_metatype(c.value), c.metatype) << '"' << c.value << '"';
  }
}

TEST(MetatypeOptions, EveryMetatypeHasAnOptionValueThatReadsBackToIt) {
  for (MetatypeId metatype : all_values<MetatypeId>()) {
    // Round trip: each metatype's option value parses back to that same metatype.
    EXPECT_EQ(parse_metatype(metatype_option_value(metatype)), metatype) << enum_name(metatype);
  }
  // Pins one option value, so that a value which is merely consistent, and not "ork", would still
  // fail.
  EXPECT_EQ(metatype_option_value(MetatypeId::Ork), "ork");
}

}  // namespace
}  // namespace mg::ui
