// The priorities page: the grid of ranks and grants, the type select and the status line, driven
// through the in-memory document against the character store.

#include "src/screens/wizard/step2/step2_priorities.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/context.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "framework/testing/scripted_page.h"
#include "shipped_priorities.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_store.h"

namespace mg::ui {
namespace {

using step2_fixture::shipped_priorities;

// The column order of the grid, left to right, used by states() and by loops over every cell.
constexpr PriorityColumn kColumns[] = {PriorityColumn::Metatype, PriorityColumn::Attributes,
                                       PriorityColumn::Skills, PriorityColumn::MagicResonance,
                                       PriorityColumn::Resources};
// The rank order of the grid, top to bottom; the tests expect rank A as the first row below the
// header.
constexpr PriorityRank kRanks[] = {PriorityRank::A, PriorityRank::B, PriorityRank::C,
                                   PriorityRank::D, PriorityRank::E};

// Wraps the shipped table in a fresh GameData, so a test can hand it to the page through the
// context.
SharedGameData shipped_catalogue() {
  auto data = std::make_shared<GameData>();
  data->priorities = shipped_priorities();
  return data;
}

// Arguments follow the column order of kColumns; other grid members, the magic type among them,
// keep their defaults.
PriorityGrid grid_of(PriorityRank metatype, PriorityRank attributes, PriorityRank skills,
                     PriorityRank magic, PriorityRank resources) {
  PriorityGrid grid;
  grid.metatype = metatype;
  grid.attributes = attributes;
  grid.skills = skills;
  grid.magic_resonance = magic;
  grid.resources = resources;
  return grid;
}

class PrioritiesPage : public testing::Test {
 protected:
  void SetUp() override {
    // Routes warnings to this fixture's page, so each test can check what the page reported.
    set_page(page);
    character_store().replace_character(CharacterState{});
  }
  void TearDown() override {
    renderer.unmount();
    character_store().replace_character(CharacterState{});
  }

  // Provides the catalogue to the page through game_data_context; a null catalogue is also
  // accepted.
  void show(SharedGameData catalogue = shipped_catalogue()) {
    renderer.render(dom.body(), provide(game_data_context(), std::move(catalogue),
                                        {component(Step2Priorities)}));
  }
  // Sets only the priority grid on an otherwise empty record; call it before show so the first
  // render sees the grid.
  void start_with(PriorityGrid grid) {
    CharacterState character;
    character.priorities = grid;
    character_store().replace_character(character);
  }

  const CharacterState& record() const { return *character_store().get(); }
  const PriorityGrid& grid() const { return record().priorities; }

  NodeId cell(PriorityRank rank, PriorityColumn column) const {
    // The header row also has the priority-row class, so rank rows start at index 1.
    const auto rows = dom.by_class("priority-row");  // the header row first
    // Index 0 of a row is the rank column, so cells start at index 1; for example rank C, Skills
    // is row 3, child 3.
    return dom.children(rows.at(1 + static_cast<std::size_t>(rank)))
        .at(1 + static_cast<std::size_t>(column));
  }
  std::string cell_class(PriorityRank rank, PriorityColumn column) const {
    // A cell with no class attribute reads "?", which states() turns into '?'.
    return dom.attribute(cell(rank, column), "class").value_or("?");
  }
  void click(PriorityRank rank, PriorityColumn column) { dom.click(cell(rank, column)); }
  NodeId select() const { return dom.by_id("magic-type-select"); }
  std::vector<std::string> option_values() const {
    std::vector<std::string> values;
    for (NodeId option : dom.by_tag("option")) {
      // Each option reads as value=text, plus " selected" when the selected attribute is present
      // at all, whatever its value.
      values.push_back(dom.attribute(option, "value").value_or("?") + "=" +
                       dom.text_content(option) +
                       (dom.attribute(option, "selected") ? " selected" : ""));
    }
    return values;
  }
  // One letter per cell, row by row: S selected, T taken, F free.
  std::string states() const {
    std::string out;
    for (PriorityRank rank : kRanks) {
      for (PriorityColumn column : kColumns) {
        const std::string c = cell_class(rank, column);
        // Classes are matched as whole strings, so an extra or missing class yields '?' and fails
        // the comparison.
        out += c == "priority-cell selected"         ? 'S'
               : c == "priority-cell other-selected" ? 'T'
               : c == "priority-cell"                ? 'F'
                                                     : '?';
      }
      // Rows are separated by single spaces, with none after rank E.
      if (rank != PriorityRank::E) out += ' ';
    }
    return out;
  }

  ScriptedPage page;
  MemoryDom dom;
  // Declared last, so the renderer is destroyed before the document and the page.
  Renderer renderer{dom};
};

// A new character: every cell is free, the status line asks for all five assignments, and the type
// select is absent.
TEST_F(PrioritiesPage, ANewCharacterSeesTheWholeTableFree) {
  show();
  const auto root = dom.children(dom.body());
  ASSERT_EQ(root.size(), 1u);
  const auto parts = dom.children(root.front());
  ASSERT_EQ(parts.size(), 3u);  // title, grid, status line: no type select
  EXPECT_EQ(dom.html(parts[0]), "<h2>PRIORITIES</h2>");
  EXPECT_EQ(dom.html(parts[2]),
            "<div class=\"priority-status\">Assign all 5 priorities to continue.</div>");
  EXPECT_EQ(dom.html(dom.by_class("priority-header-row").front()),
            "<div class=\"priority-row priority-header-row\">"
            "<div class=\"priority-header-cell priority-rank-col\"></div>"
            "<div class=\"priority-header-cell\">METATYPE</div>"
            "<div class=\"priority-header-cell\">ATTRIBUTES</div>"
            "<div class=\"priority-header-cell\">SKILLS</div>"
            "<div class=\"priority-header-cell\">MAGIC / RES</div>"
            "<div class=\"priority-header-cell\">RESOURCES</div></div>");
  // Row A, the first after the header: free cells are buttons in the tab order, not pressed, and
  // show only their grant with no rank badge.
  EXPECT_EQ(dom.html(dom.by_class("priority-row")[1]),
            "<div class=\"priority-row\">"
            "<div class=\"priority-rank-col\"><span class=\"priority-rank-badge\">A</span></div>"
            "<div class=\"priority-cell\" role=\"button\" aria-pressed=\"false\" "
            "tabindex=\"0\"><span class=\"priority-grant\">"
            "Dwarf, Ork, Troll (13 pts)</span></div>"
            "<div class=\"priority-cell\" role=\"button\" aria-pressed=\"false\" "
            "tabindex=\"0\"><span class=\"priority-grant\">24 pts</span></div>"
            "<div class=\"priority-cell\" role=\"button\" aria-pressed=\"false\" "
            "tabindex=\"0\"><span class=\"priority-grant\">32 pts</span></div>"
            "<div class=\"priority-cell\" role=\"button\" aria-pressed=\"false\" "
            "tabindex=\"0\"><span class=\"priority-grant\">"
            "Full 4 / Asp 5 / MA 4 / Adept 4 / TM 4</span></div>"
            "<div class=\"priority-cell\" role=\"button\" aria-pressed=\"false\" "
            "tabindex=\"0\"><span class=\"priority-grant\">450,000¥</span></div>"
            "</div>");
  // Rank E grants no magic and the smallest resources figure.
  EXPECT_EQ(dom.text_content(cell(PriorityRank::E, PriorityColumn::MagicResonance)), "Mundane");
  EXPECT_EQ(dom.text_content(cell(PriorityRank::E, PriorityColumn::Resources)), "8,000¥");
  EXPECT_EQ(states(), "FFFFF FFFFF FFFFF FFFFF FFFFF");
  EXPECT_EQ(dom.by_class("priority-rank-badge").size(), 5u);  // the rank column only
  // Drawing the shipped table reports nothing.
  EXPECT_TRUE(page.warnings().empty());
}

TEST_F(PrioritiesPage, AFreeCellGivesItsColumnTheRankAndFreesTheOldOne) {
  show();
  // Assigning a free cell selects it and makes every other cell in its row taken.
  click(PriorityRank::C, PriorityColumn::Metatype);
  EXPECT_EQ(grid().metatype, PriorityRank::C);
  EXPECT_EQ(states(), "FFFFF FFFFF STTTT FFFFF FFFFF");
  // The selected cell is pressed and shows its rank letter as a badge before the grant.
  EXPECT_EQ(dom.html(cell(PriorityRank::C, PriorityColumn::Metatype)),
            "<div class=\"priority-cell selected\" role=\"button\" aria-pressed=\"true\" "
            "tabindex=\"0\"><span class=\"priority-rank-badge\">C</span>"
            "<span class=\"priority-grant\">Dwarf, Elf, Human, Ork, Troll (9 pts)</span></div>");
  // A taken cell is inert, so it leaves the tab order.
  EXPECT_EQ(dom.html(cell(PriorityRank::C, PriorityColumn::Skills)),
            "<div class=\"priority-cell other-selected\" role=\"button\" aria-pressed=\"false\" "
            "aria-disabled=\"true\"><span class=\"priority-grant\">20 pts</span></div>");

  // Moving the column to A frees row C entirely, since no other column holds C.
  click(PriorityRank::A, PriorityColumn::Metatype);
  EXPECT_EQ(grid().metatype, PriorityRank::A);
  EXPECT_EQ(states(), "STTTT FFFFF FFFFF FFFFF FFFFF");
  // Only the metatype column is assigned; the others stay unassigned.
  EXPECT_EQ(grid(), grid_of(PriorityRank::A, PriorityRank::Unassigned, PriorityRank::Unassigned,
                            PriorityRank::Unassigned, PriorityRank::Unassigned));
}

TEST_F(PrioritiesPage, ATakenCellIsInert) {
  show();
  click(PriorityRank::A, PriorityColumn::Metatype);
  // Row A is taken by the metatype column, so every other cell in row A is taken.
  const CharacterState before = record();
  for (PriorityColumn column : {PriorityColumn::Attributes, PriorityColumn::Skills,
                                PriorityColumn::MagicResonance, PriorityColumn::Resources}) {
    click(PriorityRank::A, column);
  }
  // The whole record is compared, so a click on a taken cell changes nothing, nuyen included.
  EXPECT_EQ(record(), before);
  EXPECT_EQ(states(), "STTTT FFFFF FFFFF FFFFF FFFFF");
}

TEST_F(PrioritiesPage, TheResourcesRankSetsTheStartingNuyen) {
  show();
  click(PriorityRank::B, PriorityColumn::Resources);
  // Rank B resources gives 275,000 nuyen.
  EXPECT_EQ(record().nuyen.total, 275000);
  click(PriorityRank::E, PriorityColumn::Resources);
  // A later rank replaces the earlier figure rather than adding to it.
  EXPECT_EQ(record().nuyen.total, 8000);
  EXPECT_EQ(grid().resources, PriorityRank::E);
}

TEST_F(PrioritiesPage, ACompleteGridCanOnlyReapplyItsOwnCells) {
  start_with(
      grid_of(PriorityRank::D, PriorityRank::A, PriorityRank::B, PriorityRank::E, PriorityRank::C));
  show();
  // Trace for D, A, B, E, C: attributes A, skills B, resources C, metatype D and magic E each
  // leave one S in their row and T elsewhere.
  EXPECT_EQ(states(), "TSTTT TTSTT TTTTS STTTT TTTST");
  // A complete grid shows no status line.
  EXPECT_TRUE(dom.by_class("priority-status").empty());

  // Every taken cell is inert; a selected one applies its own assignment again, which also
  // brings the starting nuyen in step with the Resources rank.
  for (PriorityRank rank : kRanks) {
    for (PriorityColumn column : kColumns) click(rank, column);
  }
  EXPECT_EQ(grid(), grid_of(PriorityRank::D, PriorityRank::A, PriorityRank::B, PriorityRank::E,
                            PriorityRank::C));
  // start_with set no nuyen, so this 150,000 for rank C comes from the click on the selected
  // resources cell.
  EXPECT_EQ(record().nuyen.total, 150000);
}

TEST_F(PrioritiesPage, TheStatusLineLeavesWithTheLastAssignment) {
  show();
  const std::pair<PriorityRank, PriorityColumn> clicks[] = {
      {PriorityRank::A, PriorityColumn::Attributes},
      {PriorityRank::B, PriorityColumn::Skills},
      {PriorityRank::C, PriorityColumn::Resources},
      {PriorityRank::D, PriorityColumn::Metatype},
  };
  // The status line stays through the first four assignments.
  for (const auto& [rank, column] : clicks) {
    click(rank, column);
    EXPECT_EQ(dom.by_class("priority-status").size(), 1u);
  }
  click(PriorityRank::E, PriorityColumn::MagicResonance);
  EXPECT_TRUE(grid().is_complete());
  EXPECT_TRUE(dom.by_class("priority-status").empty());
  // The type select stays the second part of the page.
  EXPECT_EQ(dom.children(dom.by_class("step-content").front()).size(), 3u);
  EXPECT_EQ(dom.by_class("magic-type-selector").size(), 1u);
}

TEST_F(PrioritiesPage, TheTypeSelectOffersTheMagicRanksOptions) {
  show();
  // No type select while the magic column is unassigned.
  EXPECT_EQ(select(), kNoNode);
  click(PriorityRank::A, PriorityColumn::MagicResonance);
  ASSERT_NE(select(), kNoNode);
  // Rank A offers every type but Mundane, and no option carries a mark.
  EXPECT_EQ(dom.html(dom.by_class("magic-type-selector").front()),
            "<div class=\"magic-type-selector\">"
            "<label for=\"magic-type-select\">Magic/Resonance type:</label>"
            "<select id=\"magic-type-select\" class=\"form-select\">"
            "<option value=\"full_magician\">Full Magician</option>"
            "<option value=\"aspected\">Aspected Magician</option>"
            "<option value=\"mystic_adept\">Mystic Adept</option>"
            "<option value=\"adept\">Adept</option>"
            "<option value=\"technomancer\">Technomancer</option>"
            "</select></div>");
  // The record keeps Mundane, which rank A does not offer: no option is marked, and the select
  // shows a blank choice rather than the first option, so that picking that one stores it.
  EXPECT_EQ(grid().magic_type, MagicResonanceType::Mundane);
  EXPECT_EQ(dom.read_value(select()), "");
  dom.choose(select(), "full_magician");
  EXPECT_EQ(grid().magic_type, MagicResonanceType::FullMagician);
  EXPECT_EQ(dom.read_value(select()), "full_magician");

  dom.choose(select(), "adept");
  EXPECT_EQ(grid().magic_type, MagicResonanceType::Adept);
  EXPECT_EQ(option_values(),
            (std::vector<std::string>{"full_magician=Full Magician", "aspected=Aspected Magician",
                                      "mystic_adept=Mystic Adept", "adept=Adept selected",
                                      "technomancer=Technomancer"}));
  // The marked option is the fourth, adept, and its selected attribute holds "selected".
  EXPECT_EQ(dom.attribute(dom.by_tag("option")[3], "selected"), "selected");

  // Moving the magic column keeps the chosen type; rank E offers only Mundane.
  click(PriorityRank::E, PriorityColumn::MagicResonance);
  EXPECT_EQ(grid().magic_type, MagicResonanceType::Adept);
  // The record keeps Adept although rank E does not offer it, so the single option carries no
  // mark.
  EXPECT_EQ(option_values(), (std::vector<std::string>{"mundane=Mundane"}));
  dom.choose(select(), "mundane");
  EXPECT_EQ(grid().magic_type, MagicResonanceType::Mundane);
  EXPECT_EQ(option_values(), (std::vector<std::string>{"mundane=Mundane selected"}));
  // Every key here is known, so nothing is reported.
  EXPECT_TRUE(page.warnings().empty());
}

TEST_F(PrioritiesPage, AnUnknownTypeShowsItsKeyAndIsStoredAsMundane) {
  auto data = std::make_shared<GameData>();
  data->priorities = shipped_priorities();
  // Rank B's magic entries are replaced with one unknown key and one known key.
  data->priorities.rows["B"].magic_resonance = {{"shaman", 3}, {"adept", 2}};
  start_with(grid_of(PriorityRank::Unassigned, PriorityRank::Unassigned, PriorityRank::Unassigned,
                     PriorityRank::B, PriorityRank::Unassigned));
  // Set after start_with, which replaces the whole record.
  character_store().set_magic_type(MagicResonanceType::Adept);
  show(data);

  EXPECT_EQ(dom.text_content(cell(PriorityRank::B, PriorityColumn::MagicResonance)),
            "Bshaman 3 / Adept 2");  // the badge, then the grant
  // The unknown key stays as the option's value, but its label is Mundane's, the type it is read
  // as.
  EXPECT_EQ(option_values(), (std::vector<std::string>{"shaman=Mundane", "adept=Adept selected"}));
  // Every render that builds the option reports the key.
  EXPECT_EQ(page.warnings(), (std::vector<std::string>{"unknown magic type: shaman"}));

  // Choosing the unknown key stores Mundane.
  dom.choose(select(), "shaman");
  EXPECT_EQ(grid().magic_type, MagicResonanceType::Mundane);
  // The choice adds two reports to the one from the first render.
  EXPECT_EQ(page.warnings(),
            (std::vector<std::string>{"unknown magic type: shaman", "unknown magic type: shaman",
                                      "unknown magic type: shaman"}));
}

TEST_F(PrioritiesPage, WithoutACatalogueRanksAreStillAssigned) {
  // With no catalogue every cell has no grant text.
  show(nullptr);
  for (PriorityRank rank : kRanks) {
    for (PriorityColumn column : kColumns) {
      EXPECT_EQ(dom.text_content(cell(rank, column)), "");
    }
  }
  click(PriorityRank::C, PriorityColumn::MagicResonance);
  click(PriorityRank::A, PriorityColumn::Resources);
  EXPECT_EQ(grid().magic_resonance, PriorityRank::C);
  EXPECT_EQ(record().nuyen.total, 450000);  // the store's own figure, not the catalogue's
  // The select is drawn because the magic column is assigned, but with no table it offers no
  // options.
  ASSERT_NE(select(), kNoNode);
  EXPECT_TRUE(dom.by_tag("option").empty());
  // The selected cell shows only its rank badge.
  EXPECT_EQ(dom.text_content(cell(PriorityRank::C, PriorityColumn::MagicResonance)), "C");
}

TEST_F(PrioritiesPage, ARowMissingFromTheCatalogueGrantsNothing) {
  auto data = std::make_shared<GameData>();
  data->priorities = shipped_priorities();
  // Row D is removed while the magic column is assigned to D.
  data->priorities.rows.erase("D");
  start_with(grid_of(PriorityRank::Unassigned, PriorityRank::Unassigned, PriorityRank::Unassigned,
                     PriorityRank::D, PriorityRank::Unassigned));
  show(data);
  for (PriorityColumn column : kColumns) {
    // The selected magic cell shows only its badge, and every other cell in row D is empty.
    const std::string badge = column == PriorityColumn::MagicResonance ? "D" : "";
    EXPECT_EQ(dom.text_content(cell(PriorityRank::D, column)), badge);
  }
  // Other rows still show their grants from the table.
  EXPECT_EQ(dom.text_content(cell(PriorityRank::C, PriorityColumn::Attributes)), "12 pts");
  // The magic rank's row is missing, so the select offers nothing.
  EXPECT_TRUE(dom.by_tag("option").empty());
}

TEST_F(PrioritiesPage, TwoColumnsOnOneRankShowBothSelectedUntilOneMoves) {
  // Only an imported document can hold this.
  start_with(
      grid_of(PriorityRank::B, PriorityRank::B, PriorityRank::A, PriorityRank::C, PriorityRank::D));
  show();
  // Both columns on rank B show as selected, row E is free, and the status line remains because
  // the grid is not complete.
  EXPECT_EQ(states(), "TTSTT SSTTT TTTST TTTTS FFFFF");
  EXPECT_EQ(dom.by_class("priority-status").size(), 1u);

  // Moving attributes to E leaves metatype alone on B and fills the last rank.
  click(PriorityRank::E, PriorityColumn::Attributes);
  EXPECT_EQ(grid(), grid_of(PriorityRank::B, PriorityRank::E, PriorityRank::A, PriorityRank::C,
                            PriorityRank::D));
  EXPECT_EQ(states(), "TTSTT STTTT TTTST TTTTS TSTTT");
  EXPECT_TRUE(dom.by_class("priority-status").empty());
}

// The page as a pure view of the grid and the table it is given: the page's store is not read,
// and a cell's click and the type's choice reach only the actions.
TEST_F(PrioritiesPage, IsAViewOfTheGridAndTableItIsGiven) {
  const PriorityTableData table = shipped_priorities();
  std::vector<std::pair<PriorityColumn, PriorityRank>> cells;
  std::vector<std::string> types;
  // The actions only record what they receive: the cell's column and rank, and the chosen value.
  const PrioritiesActions actions{
      .select_cell = Callback<void(PriorityColumn, PriorityRank)>(
          [&cells](PriorityColumn column, PriorityRank rank) { cells.emplace_back(column, rank); }),
      .choose_type = [&types](const Event& event) { types.push_back(event.value); },
  };
  const PriorityRank U = PriorityRank::Unassigned;
  struct Case {
    const char* what;
    PriorityGrid grid;
    const char* states;
  };
  const Case cases[] = {
      {"nothing assigned", grid_of(U, U, U, U, U), "FFFFF FFFFF FFFFF FFFFF FFFFF"},
      {"metatype at C", grid_of(PriorityRank::C, U, U, U, U), "FFFFF FFFFF STTTT FFFFF FFFFF"},
      {"magic at A", grid_of(U, U, U, PriorityRank::A, U), "TTTST FFFFF FFFFF FFFFF FFFFF"},
  };
  for (const Case& c : cases) {
    // Each case draws the given grid and table; the states must follow the grid, not the store.
    renderer.render(dom.body(), priorities_view(c.grid, &table, actions));
    EXPECT_EQ(states(), c.states) << c.what;
  }
  // After the last case, magic at A, row B is free, so this click reaches select_cell.
  click(PriorityRank::B, PriorityColumn::Skills);
  // The select exists because the last grid assigns the magic column.
  dom.choose(select(), "adept");
  // select_cell receives the column first, then the rank.
  EXPECT_EQ(cells, (std::vector<std::pair<PriorityColumn, PriorityRank>>{
                       {PriorityColumn::Skills, PriorityRank::B}}));
  EXPECT_EQ(types, std::vector<std::string>{"adept"});
  // Neither action reached the shared store, which is still an empty record.
  EXPECT_EQ(record(), CharacterState{});
}

}  // namespace
}  // namespace mg::ui
