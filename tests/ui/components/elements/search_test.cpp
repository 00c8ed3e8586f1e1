// The catalogue search of the step pages.

#include "src/components/wizard/elements/search.h"

#include <gtest/gtest.h>

#include "framework/testing/scripted_page.h"

namespace mg::ui {
namespace {

// The cases treat the filter as a plain substring test after case folding, non-ASCII letters
// included: "sense " and "combat  sense" fail because the name has no such blanks, " sense" passes
// because " Sense" occurs in it, and an empty search passes every name, even an empty one.
TEST(SearchFilter, MatchesNamesCaseInsensitivelyAsPlainSubstrings) {
  ScriptedPage page;
  // The scripted page is installed before any filter is built.
  set_page(page);
  struct Case {
    const char* search;
    const char* name;
    bool passes;
  };
  const Case cases[] = {
      {"", "Combat Sense", true},        {"", "", true},
      {"sense", "Combat Sense", true},   {"SENSE", "Combat Sense", true},
      {"SeNsE", "Combat Sense", true},   {"combat sense", "Combat Sense", true},
      {"bat s", "Combat Sense", true},   {"sense ", "Combat Sense", false},
      {" sense", "Combat Sense", true},  {"combat  sense", "Combat Sense", false},
      {"senses", "Combat Sense", false}, {"x", "", false},
      {"ÉLAN", "Élan Vital", true},      {"élan", "ÉLAN VITAL", true},
      {"ΣΟΦΙΑ", "σοφια", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SearchFilter(c.search).passes(c.name), c.passes)
        << "search \"" << c.search << "\" in \"" << c.name << "\"";
  }
}

}  // namespace
}  // namespace mg::ui
