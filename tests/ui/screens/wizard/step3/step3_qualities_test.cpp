// The qualities page on a small catalogue: listing, search, tabs, adding and removing, the karma
// summary and its warnings; then on the shipped catalogue.

#include "src/screens/wizard/step3/step3_qualities.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/catalogue/catalogue_reader.h"
#include "src/record/character_store.h"
#include "tests/ui/rules/shipped_catalogue.h"
#include "tests/ui/screens/wizard/step3/qualities_fixture.h"

namespace mg::ui {
namespace {

using Names = std::vector<std::string>;

// Two positive and three negative qualities, and one whose type is neither.
constexpr const char* kQualities = R"({"qualities": [
  {"id": "combat_sense", "name": "Combat Sense", "type": "positive", "karma_cost": 7,
   "description": "Senses danger.", "has_levels": false, "max_level": 1},
  {"id": "bad_luck", "name": "Bad Luck", "type": "negative", "karma_cost": 12,
   "description": "Things go wrong.", "has_levels": false, "max_level": 1},
  {"id": "odd", "name": "Odd Sense", "type": "Positive", "karma_cost": 3,
   "description": "Not quite either.", "has_levels": false, "max_level": 1},
  {"id": "ambidextrous", "name": "Ambidextrous", "type": "positive", "karma_cost": 4,
   "description": "Both hands alike.", "has_levels": false, "max_level": 1},
  {"id": "allergy", "name": "Allergy", "type": "negative", "karma_cost": 9,
   "description": "Sneezes.", "has_levels": false, "max_level": 1},
  {"id": "gremlins", "name": "Gremlins", "type": "negative", "karma_cost": 8,
   "description": "Machines fail.", "has_levels": false, "max_level": 1}
]})";

// Parse failure is recorded without stopping the test. The catalogue then keeps default, empty
// qualities. "odd" has type "Positive" in capitals, which matches neither tab.
SharedGameData small_catalogue() {
  auto qualities = read_catalogue<QualityListData>(kQualities);
  EXPECT_TRUE(qualities) << qualities.error();
  auto data = std::make_shared<GameData>();
  if (qualities) data->qualities = std::move(*qualities);
  return data;
}

// Replaces the whole record with one holding these ids, each with an empty second field, in the
// given order. Duplicates and unknown ids are kept as given. When called after show(), the page
// re-renders from the new record.
void select(std::vector<std::string> ids) {
  CharacterState character;
  for (std::string& id : ids) character.qualities.push_back({std::move(id), ""});
  character_store().replace_character(std::move(character));
}

using QualitiesPage = testing_fixture::QualitiesPage;

// Ambidextrous is selected, so its catalogue item has class "quality-item selected" and no Add
// button. The summary reads -4 for positives and +8 for negatives; the net is 8 − 4 = +4, and the
// count is 2/6.
TEST_F(QualitiesPage, RendersTheWholePageInOrder) {
  select({"ambidextrous", "gremlins"});
  show(small_catalogue());
  EXPECT_EQ(page_html(),
            "<div class=\"step-content\"><h2>QUALITIES</h2>"
            "<div class=\"karma-summary\"><span>Positive qualities:</span>"
            "<span class=\"quality-cost positive\">-4 karma</span><span>Negative qualities:</span>"
            "<span class=\"quality-cost negative\">+8 karma</span><span>Net:</span>"
            "<span>+4 karma</span><span>Total qualities:</span><span>2/6</span></div>"
            "<div class=\"tab-bar\"><button class=\"tab-btn active\">Positive</button>"
            "<button class=\"tab-btn\">Negative</button></div>"
            "<div class=\"form-group\"><input type=\"text\" placeholder=\"Search...\" "
            "class=\"form-input\"></div>"
            "<div class=\"quality-list\">"
            "<div class=\"quality-item\"><div><div class=\"quality-name\">Combat Sense "
            "<span class=\"quality-cost positive\">-7 karma</span></div>"
            "<div class=\"quality-desc\">Senses danger.</div></div>"
            "<button class=\"btn-secondary\">Add</button></div>"
            "<div class=\"quality-item selected\"><div><div class=\"quality-name\">Ambidextrous "
            "<span class=\"quality-cost positive\">-4 karma</span></div>"
            "<div class=\"quality-desc\">Both hands alike.</div></div></div></div>"
            "<div class=\"section-divider\"><span>SELECTED POSITIVE</span></div>"
            "<div class=\"quality-list\"><div class=\"quality-item selected\"><div>"
            "<span class=\"quality-name\">Ambidextrous</span> "
            "<span class=\"quality-cost positive\">-4 karma</span></div>"
            "<button class=\"btn-secondary\">Remove</button></div></div>"
            "<div class=\"section-divider\"><span>SELECTED NEGATIVE</span></div>"
            "<div class=\"quality-list\"><div class=\"quality-item selected\"><div>"
            "<span class=\"quality-name\">Gremlins</span> "
            "<span class=\"quality-cost negative\">+8 karma</span></div>"
            "<button class=\"btn-secondary\">Remove</button></div></div></div>");
}

TEST_F(QualitiesPage, StartsOnThePositiveTabWithAnEmptySearch) {
  show(small_catalogue());
  EXPECT_EQ(active_tabs(), Names{"Positive"});
  EXPECT_EQ(search_value(), "");
  // Catalogue order: Combat Sense comes before Ambidextrous as in kQualities, and "Odd Sense" is
  // missing because its type is "Positive".
  EXPECT_EQ(listed(), (Names{"Combat Sense", "Ambidextrous"}));
  EXPECT_EQ(summary(), (Names{"Positive qualities:", "-0 karma", "Negative qualities:", "+0 karma",
                              "Net:", "+0 karma", "Total qualities:", "0/6"}));
  EXPECT_TRUE(warnings().empty());
  EXPECT_TRUE(banner().empty());
  EXPECT_FALSE(has_section("SELECTED POSITIVE"));
  EXPECT_FALSE(has_section("SELECTED NEGATIVE"));
}

TEST_F(QualitiesPage, TabsShowTheirTypeOnlyAndKeepTheSearch) {
  show(small_catalogue());
  click_tab("Negative");
  EXPECT_EQ(active_tabs(), Names{"Negative"});
  EXPECT_EQ(listed(), (Names{"Bad Luck", "Allergy", "Gremlins"}));

  // Every negative name contains an "l" when case is ignored, so "L" keeps all three; only
  // "Allergy" contains "ll".
  search("L");
  EXPECT_EQ(listed(), (Names{"Bad Luck", "Allergy", "Gremlins"}));
  search("LL");
  EXPECT_EQ(listed(), Names{"Allergy"});
  click_tab("Positive");
  EXPECT_EQ(active_tabs(), Names{"Positive"});
  // The search text survives the tab switch, and no positive name contains "ll", so the list is
  // empty.
  EXPECT_EQ(search_value(), "LL");
  EXPECT_TRUE(listed().empty());
  search("");
  EXPECT_EQ(listed(), (Names{"Combat Sense", "Ambidextrous"}));  // "Odd Sense" on neither tab
}

TEST_F(QualitiesPage, SearchesNamesCaseInsensitivelyWithoutTrimming) {
  show(small_catalogue());
  const struct {
    const char* search;
    Names listed;
  } cases[] = {
      {"sense", {"Combat Sense"}},
      {"SENSE", {"Combat Sense"}},
      {"sEnSe", {"Combat Sense"}},
      {"t s", {"Combat Sense"}},
      {"sense ", {}},
      {" sense", {"Combat Sense"}},
      {"danger", {}},
      {"a", {"Combat Sense", "Ambidextrous"}},
  };
  for (const auto& c : cases) {
    search(c.search);
    EXPECT_EQ(listed(), c.listed) << "search \"" << c.search << "\"";
    // The input echoes the raw text, spaces included.
    EXPECT_EQ(search_value(), c.search);
  }
}

TEST_F(QualitiesPage, AddingMarksTheItemAndRemovingRestoresIt) {
  show(small_catalogue());
  add("Combat Sense");
  EXPECT_EQ(selected_ids(), Names{"combat_sense"});
  EXPECT_EQ(item_class("Combat Sense"), "quality-item selected");
  EXPECT_FALSE(has_add_button("Combat Sense"));
  EXPECT_EQ(section("SELECTED POSITIVE"), Names{"Combat Sense"});
  EXPECT_FALSE(has_section("SELECTED NEGATIVE"));
  // combat_sense costs 7, so positives read -7, the net is -7 and the count is 1/6.
  EXPECT_EQ(summary()[1], "-7 karma");
  EXPECT_EQ(summary()[5], "-7 karma");
  EXPECT_EQ(summary()[7], "1/6");

  remove("Combat Sense");
  EXPECT_TRUE(selected_ids().empty());
  EXPECT_EQ(item_class("Combat Sense"), "quality-item");
  EXPECT_TRUE(has_add_button("Combat Sense"));
  EXPECT_FALSE(has_section("SELECTED POSITIVE"));
  EXPECT_EQ(summary()[1], "-0 karma");
}

TEST_F(QualitiesPage, SelectedSectionsFollowCatalogueOrderWhateverTheTabOrSearch) {
  select({"gremlins", "ambidextrous", "bad_luck", "combat_sense"});
  show(small_catalogue());
  // A search that matches nothing empties only the catalogue list; the selected sections list
  // every selection in catalogue order.
  search("zzz");
  EXPECT_TRUE(listed().empty());
  EXPECT_EQ(section("SELECTED POSITIVE"), (Names{"Combat Sense", "Ambidextrous"}));
  EXPECT_EQ(section("SELECTED NEGATIVE"), (Names{"Bad Luck", "Gremlins"}));
  click_tab("Negative");
  EXPECT_EQ(section("SELECTED POSITIVE"), (Names{"Combat Sense", "Ambidextrous"}));
  EXPECT_EQ(section("SELECTED NEGATIVE"), (Names{"Bad Luck", "Gremlins"}));
}

TEST_F(QualitiesPage, RemovingDropsEverySelectionOfThatQuality) {
  // allergy is selected twice but shows once in its section.
  select({"allergy", "gremlins", "allergy"});
  show(small_catalogue());
  EXPECT_EQ(section("SELECTED NEGATIVE"), (Names{"Allergy", "Gremlins"}));
  // One Remove click drops both allergy entries, leaving only gremlins.
  remove("Allergy");
  EXPECT_EQ(selected_ids(), Names{"gremlins"});
}

TEST_F(QualitiesPage, WarnsOnTheNetBonusAboveTwentyAlongsideTheBanner) {
  // Each case replaces the record on the mounted page, and the frame above re-validates it. The
  // net is negatives minus positives: 12 + 8 = 20 gives no warning, so the limit is strict; 12 + 9
  // = 21 warns; 12 + 9 + 8 − 4 = 25 warns; 7 + 4 of positives gives -11. The warning and banner
  // wordings differ.
  show(small_catalogue());
  const struct {
    Names selected;
    const char* net;
    Names warnings;
    Names banner;
  } cases[] = {
      {{"bad_luck", "gremlins"}, "+20 karma", {}, {}},
      {{"bad_luck", "allergy"},
       "+21 karma",
       {"Net karma bonus (21) exceeds the 20 karma advisory limit."},
       {"Net karma bonus (21) exceeds 20 karma limit."}},
      {{"bad_luck", "allergy", "gremlins", "ambidextrous"},
       "+25 karma",
       {"Net karma bonus (25) exceeds the 20 karma advisory limit."},
       {"Net karma bonus (25) exceeds 20 karma limit."}},
      {{"combat_sense", "ambidextrous"}, "-11 karma", {}, {}},
  };
  for (const auto& c : cases) {
    select(c.selected);
    EXPECT_EQ(summary()[5], c.net) << c.net;
    EXPECT_EQ(warnings(), c.warnings) << c.net;
    EXPECT_EQ(banner(), c.banner) << c.net;
  }
}

TEST_F(QualitiesPage, WarnsOnMoreThanSixQualitiesAlongsideTheBanner) {
  show(small_catalogue());
  // The two unknown ids count toward the total, so six selections read 6/6 without a warning.
  select({"combat_sense", "ambidextrous", "bad_luck", "allergy", "unknown_a", "unknown_b"});
  EXPECT_EQ(summary()[7], "6/6");
  EXPECT_TRUE(warnings().empty());
  EXPECT_TRUE(banner().empty());

  click_tab("Negative");
  // Gremlins is only on the Negative tab's list, so that tab is opened first. The seventh
  // selection makes 7/6 and raises both messages.
  add("Gremlins");
  EXPECT_EQ(summary()[7], "7/6");
  EXPECT_EQ(warnings(), Names{"Too many qualities (7/6 max)."});
  EXPECT_EQ(banner(), Names{"Too many qualities (7/6 max)."});
}

TEST_F(QualitiesPage, AnUnknownSelectionShowsNowhereButCounts) {
  // An id missing from the catalogue adds no karma and appears in no section, but it still counts:
  // 2/6.
  select({"no_such_quality", "ambidextrous"});
  show(small_catalogue());
  EXPECT_EQ(section("SELECTED POSITIVE"), Names{"Ambidextrous"});
  EXPECT_FALSE(has_section("SELECTED NEGATIVE"));
  EXPECT_EQ(summary()[1], "-4 karma");
  EXPECT_EQ(summary()[3], "+0 karma");
  EXPECT_EQ(summary()[7], "2/6");
}

TEST_F(QualitiesPage, WithoutACatalogueOnlyTheCountShows) {
  select({"ambidextrous", "bad_luck"});
  // With no catalogue, the list and sections are empty and all karma reads 0. The count still
  // comes from the record's length, and no findings exist because validation is skipped.
  show(nullptr);
  EXPECT_TRUE(listed().empty());
  EXPECT_FALSE(has_section("SELECTED POSITIVE"));
  EXPECT_FALSE(has_section("SELECTED NEGATIVE"));
  EXPECT_EQ(summary(), (Names{"Positive qualities:", "-0 karma", "Negative qualities:", "+0 karma",
                              "Net:", "+0 karma", "Total qualities:", "2/6"}));
}

TEST_F(QualitiesPage, TheTabAndSearchStartAfreshWhenThePageReturns) {
  show(small_catalogue());
  click_tab("Negative");
  search("gr");
  // Tab and search are the page's own state. Unmounting drops them, while the record in the store
  // is untouched.
  unmount();
  show(small_catalogue());
  EXPECT_EQ(active_tabs(), Names{"Positive"});
  EXPECT_EQ(search_value(), "");
  EXPECT_EQ(listed(), (Names{"Combat Sense", "Ambidextrous"}));
}

class ShippedQualitiesPage : public testing_fixture::QualitiesPage {
 protected:
  void SetUp() override {
    QualitiesPage::SetUp();
    auto read = testing_fixture::shipped_catalogue(MG_DATA_DIR);
    ASSERT_TRUE(read) << read.error();
    catalogue = std::make_shared<const GameData>(std::move(*read));
    show(catalogue);
  }
  Names names_of(const char* type) const {
    Names names;
    for (const QualityData& q : catalogue->qualities.qualities) {
      if (q.type == type) names.push_back(q.name);
    }
    return names;
  }
  SharedGameData catalogue;
};

TEST_F(ShippedQualitiesPage, ListsEveryPositiveQualityInFileOrderAtFirst) {
  EXPECT_EQ(active_tabs(), Names{"Positive"});
  EXPECT_EQ(listed().size(), 36u);
  EXPECT_EQ(listed(), names_of("positive"));
  EXPECT_EQ(summary(), (Names{"Positive qualities:", "-0 karma", "Negative qualities:", "+0 karma",
                              "Net:", "+0 karma", "Total qualities:", "0/6"}));
  click_tab("Negative");
  EXPECT_EQ(listed(), names_of("negative"));
}

TEST_F(ShippedQualitiesPage, FindsTheSameQualitiesWhateverTheCaseOfTheSearch) {
  const Names senses{"Combat Sense", "Common Sense", "Danger Sense", "Sensei"};
  for (const char* text : {"sense", "SENSE", "SeNse"}) {
    search(text);
    EXPECT_EQ(listed(), senses) << text;
  }
  search(" sense");
  EXPECT_EQ(listed(), (Names{"Combat Sense", "Common Sense", "Danger Sense"}));
  search("sense ");
  EXPECT_TRUE(listed().empty());
}

TEST_F(ShippedQualitiesPage, SelectedQualitiesKeepFileOrderNotTheOrderOfAdding) {
  search("sense");
  add("Danger Sense");
  add("Combat Sense");
  EXPECT_EQ(section("SELECTED POSITIVE"), (Names{"Combat Sense", "Danger Sense"}));
  EXPECT_EQ(selected_ids().size(), 2u);
}

// The page as a pure view of the record, the catalogue, the findings and its own tab and
// search: the page's store is not read, and every click and key reaches only the actions.
TEST_F(QualitiesPage, IsAViewOfWhatItIsGiven) {
  // The view gets every input directly: a record outside the store, the catalogue's qualities,
  // fixed findings, a tab and a search text.
  const SharedGameData catalogue = small_catalogue();
  CharacterState character;
  character.qualities.push_back({"gremlins", ""});
  const Findings findings{{Severity::Advisory, WizardStep::Step3Qualities, "given finding"}};
  std::vector<std::string> told;
  // Each action appends a string to `told`, so the calls and their order are checked at the end.
  const QualitiesActions actions{
      .choose_tab = [&told](QualityTab tab) { told.push_back(std::string(quality_type(tab))); },
      .set_search = [&told](std::string text) { told.push_back("search " + text); },
      .add = [&told](const std::string& id) { told.push_back("add " + id); },
      .remove = [&told](const std::string& id) { told.push_back("remove " + id); },
  };
  struct Case {
    const char* what;
    QualityTab tab;
    std::string search;
    Names listed;
  };
  const Case cases[] = {
      {"positive, no search", QualityTab::Positive, "", {"Combat Sense", "Ambidextrous"}},
      {"positive, searched", QualityTab::Positive, "amb", {"Ambidextrous"}},
      {"negative, no search", QualityTab::Negative, "", {"Bad Luck", "Allergy", "Gremlins"}},
  };
  // Each render passes its own tab and search, and the list follows those values rather than any
  // click.
  for (const Case& c : cases) {
    renderer.render(
        dom.body(),
        qualities_view({character, catalogue->qualities, findings, c.tab, c.search}, actions));
    EXPECT_EQ(listed(), c.listed) << c.what;
    EXPECT_EQ(section("SELECTED NEGATIVE"), Names{"Gremlins"}) << c.what;
    // The banner shows the given finding, not anything the rule set would produce for this record.
    EXPECT_EQ(banner(), Names{"given finding"}) << c.what;
  }
  // The last case rendered the Negative tab with no search, so Bad Luck has an Add button and
  // Gremlins a Remove button. The actions change nothing, so the view stays as rendered.
  click_tab("Positive");
  search("x");
  add("Bad Luck");
  remove("Gremlins");
  EXPECT_EQ(told, (Names{"positive", "search x", "add bad_luck", "remove gremlins"}));
  // The store stays empty because the actions here only record what they were told.
  EXPECT_TRUE(character_store().value().qualities.empty());
}

}  // namespace
}  // namespace mg::ui
