// The qualities page on the shipped catalogue.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qualities_page.h"
#include "tests/ui/rules/shipped_catalogue.h"

namespace mg::ui {
namespace {

using Names = std::vector<std::string>;

// Reads the shipped catalogue from MG_DATA_DIR and mounts the page on it. If reading fails,
// ASSERT_TRUE ends SetUp, so show() is never reached.
class ShippedQualitiesPage : public testing_fixture::QualitiesPage {
 protected:
  void SetUp() override {
    QualitiesPage::SetUp();
    auto read = testing_fixture::shipped_catalogue(MG_DATA_DIR);
    ASSERT_TRUE(read) << read.error();
    catalogue = std::make_shared<const GameData>(std::move(*read));
    show(catalogue);
  }
  // Names of the catalogue's qualities whose type equals `type` exactly, in file order. This is
  // what a tab's unsearched list should show.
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
  // listed() reads only the first list, so this counts the catalogue list alone, not the selected
  // sections.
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
  // The search is not trimmed. A leading space only matches a name with a space before "Sense", so
  // "Sensei" drops out; a trailing space matches nothing.
  search(" sense");
  EXPECT_EQ(listed(), (Names{"Combat Sense", "Common Sense", "Danger Sense"}));
  search("sense ");
  EXPECT_TRUE(listed().empty());
}

TEST_F(ShippedQualitiesPage, SelectedQualitiesKeepFileOrderNotTheOrderOfAdding) {
  search("sense");
  // Danger Sense is added first, yet the section below lists Combat Sense first, following the
  // file.
  add("Danger Sense");
  add("Combat Sense");
  EXPECT_EQ(section("SELECTED POSITIVE"), (Names{"Combat Sense", "Danger Sense"}));
  EXPECT_EQ(selected_ids().size(), 2u);
}

}  // namespace
}  // namespace mg::ui
