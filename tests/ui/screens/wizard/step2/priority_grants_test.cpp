// What each cell of the priority grid grants.

#include "src/screens/wizard/step2/priority_grants.h"

#include <gtest/gtest.h>

#include <limits>

#include "framework/testing/scripted_page.h"
#include "shipped_priorities.h"

namespace mg::ui {
namespace {

using step2_fixture::shipped_priorities;

// Gives null when the letter has no row, so a test can assert instead of dereferencing the map's
// end.
const PriorityRowData* shipped_row(const char* letter) {
  const auto found = shipped_priorities().rows.find(letter);
  return found == shipped_priorities().rows.end() ? nullptr : &found->second;
}

// A sample of shipped cells: resources use thousands separators with a trailing ¥, and magic
// entries use the short labels joined by " / ".
TEST(PriorityGrants, ShippedTable) {
  struct Case {
    const char* letter;
    PriorityColumn column;
    const char* text;
  };
  const Case cases[] = {
      {"A", PriorityColumn::Metatype, "Dwarf, Ork, Troll (13 pts)"},
      {"A", PriorityColumn::Attributes, "24 pts"},
      {"A", PriorityColumn::Skills, "32 pts"},
      {"A", PriorityColumn::MagicResonance, "Full 4 / Asp 5 / MA 4 / Adept 4 / TM 4"},
      {"A", PriorityColumn::Resources, "450,000¥"},
      {"E", PriorityColumn::MagicResonance, "Mundane"},
      {"E", PriorityColumn::Resources, "8,000¥"},
  };
  for (const Case& c : cases) {
    const PriorityRowData* row = shipped_row(c.letter);
    ASSERT_NE(row, nullptr) << c.letter;
    EXPECT_EQ(grant_text(row, c.column), c.text) << c.letter << " " << c.text;
  }
}

TEST(PriorityGrants, EdgesOfARow) {
  ScriptedPage page;
  set_page(page);
  PriorityRowData row;
  // Three metatypes with different points, kept in the given order; only the first entry's 4
  // points appear, known names are capitalized and hobgoblin stays as written.
  row.metatypes = {{"elf", 4}, {"hobgoblin", 9}, {"human", 2}};
  row.attribute_points = 0;
  row.resources = 0;
  // Known keys show their short label; an entry with 0 points shows the label alone, and the empty
  // key leaves a blank name, which gives the two spaces before "2".
  row.magic_resonance = {{"shaman", 3}, {"adept", 0}, {"mundane", 0}, {"", 2}};
  // The first entry's points stand for the row; an unknown metatype or type shows as written.
  EXPECT_EQ(grant_text(&row, PriorityColumn::Metatype), "Elf, hobgoblin, Human (4 pts)");
  EXPECT_EQ(grant_text(&row, PriorityColumn::Attributes), "0 pts");
  EXPECT_EQ(grant_text(&row, PriorityColumn::MagicResonance), "shaman 3 / Adept / Mundane /  2");
  EXPECT_EQ(grant_text(&row, PriorityColumn::Resources), "0¥");
  // The cell only shows an unknown key: it reports nothing.
  EXPECT_TRUE(page.warnings().empty());

  // A default row: the empty metatype list still yields its points part, " (0 pts)", while an
  // empty magic list yields no text at all.
  const PriorityRowData bare;
  EXPECT_EQ(grant_text(&bare, PriorityColumn::Metatype), " (0 pts)");
  EXPECT_EQ(grant_text(&bare, PriorityColumn::MagicResonance), "");

  PriorityRowData extreme;
  extreme.attribute_points = 255;
  extreme.resources = std::numeric_limits<std::int32_t>::min();
  // Attribute points are printed as a plain number up to 255.
  EXPECT_EQ(grant_text(&extreme, PriorityColumn::Attributes), "255 pts");
  // The smallest int32 keeps its sign and takes separators like any other amount.
  EXPECT_EQ(grant_text(&extreme, PriorityColumn::Resources), "-2,147,483,648¥");
}

TEST(PriorityGrants, NoRowGrantsNothing) {
  for (PriorityColumn column :
       {PriorityColumn::Metatype, PriorityColumn::Attributes, PriorityColumn::Skills,
        PriorityColumn::MagicResonance, PriorityColumn::Resources}) {
    // With no row every column shows nothing.
    EXPECT_EQ(grant_text(nullptr, column), "");
  }
}

// Only the exact lowercase keys are mapped to display names; any other text, in any letter case,
// comes back unchanged.
TEST(PriorityGrants, MetatypeDisplayNames) {
  EXPECT_EQ(metatype_display_name("human"), "Human");
  EXPECT_EQ(metatype_display_name("elf"), "Elf");
  EXPECT_EQ(metatype_display_name("dwarf"), "Dwarf");
  EXPECT_EQ(metatype_display_name("ork"), "Ork");
  EXPECT_EQ(metatype_display_name("troll"), "Troll");
  EXPECT_EQ(metatype_display_name("Troll"), "Troll");
  EXPECT_EQ(metatype_display_name("ORK"), "ORK");
  EXPECT_EQ(metatype_display_name(""), "");
}

}  // namespace
}  // namespace mg::ui
