// The finishing page's two exports: what reaches the host, and that only a refusal is told.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "src/catalogue/game_data_writer.h"
#include "src/record/character_json.h"
#include "src/screens/wizard/step4/customization_figures.h"
#include "tests/ui/screens/wizard/step6/finishing_fixture.h"

namespace mg::ui {
namespace {

// Builds a record with the given name, one quality and one contact, so each export carries a
// non-empty record whose name the test chooses.
CharacterState named(std::string name) {
  CharacterState character;
  // The id is parsed from one fixed string, so every record built here has the same id.
  character.id = *parse_uuid("0f8fad5b-d9cb-469f-a165-70867728950e");
  character.meta.name = std::move(name);
  // "lucky" is one of the quality ids in the fixture's small catalogue.
  character.qualities = {{"lucky", ""}};
  character.contacts = {Contact{"Nadia", "Fixer", 2, 3, ""}};
  return character;
}

TEST_F(FinishingPage, ExportPdfSendsTheRecordAndTheWholeCatalogue) {
  const CharacterState character = named("Kira");
  show(character);
  dom.click(button("Export PDF"));
  // Exactly one host call is expected: rendering the page sends nothing, and the click sends one
  // command.
  ASSERT_EQ(page.host_calls().size(), 1u);
  const ScriptedPage::HostCall& call = page.host_calls()[0];
  EXPECT_EQ(call.command, "print_character_sheet");
  // The arguments carry the record as write_character writes it and the entire catalogue from
  // write_game_data, not only the quality names the page reads.
  EXPECT_EQ(call.args, (nlohmann::json{{"character", nlohmann::json(write_character(character))},
                                       {"gameData", write_game_data(*catalogue)}}));
}

TEST_F(FinishingPage, FoundryExportProposesTheNameExactlyAsStored) {
  struct Case {
    const char* name;
    const char* proposed;
  };
  // The proposed file name is the stored name plus ".json", neither trimmed nor cleaned: an empty
  // name gives ".json", and spaces, slashes and colons stay as they are.
  const Case cases[] = {
      {"Kira", "Kira.json"},
      {"", ".json"},
      {"  Kira  ", "  Kira  .json"},
      {"a/b:c", "a/b:c.json"},
  };
  for (const Case& c : cases) {
    const CharacterState character = named(c.name);
    show(character);
    // Calls pile up in the scripted page across cases, so the count is taken before the click and
    // the last call is the one checked.
    const std::size_t before = page.host_calls().size();
    dom.click(button("Export Foundry JSON"));
    ASSERT_EQ(page.host_calls().size(), before + 1) << c.name;
    const ScriptedPage::HostCall& call = page.host_calls().back();
    EXPECT_EQ(call.command, "export_foundry_json") << c.name;
    EXPECT_EQ(call.args, (nlohmann::json{{"character", nlohmann::json(write_character(character))},
                                         {"gameData", write_game_data(*catalogue)},
                                         {"defaultName", c.proposed}}))
        << c.name;
  }
}

TEST_F(FinishingPage, AnExportSendsTheRecordOfTheLatestRender) {
  show(named("Kira"));
  // The store changes after the first render, so the export must use the state of the latest
  // render: the new name and the added contact.
  character_store().set_name("Kira Vance");
  character_store().add_contact();
  dom.click(button("Export Foundry JSON"));
  ASSERT_EQ(page.host_calls().size(), 1u);
  const nlohmann::json& args = page.host_calls()[0].args;
  // "Kira Vance" plus ".json".
  EXPECT_EQ(args["defaultName"], "Kira Vance.json");
  // record() reads the store as it is now, added contact included.
  EXPECT_EQ(args["character"], nlohmann::json(write_character(record())));
}

// The cases run in order on one mounted page, so a line left by one case is still there when the
// next case clicks.
TEST_F(FinishingPage, OnlyARefusedExportIsToldAndTheLineGoesWhenAnExportIsTriedAgain) {
  show(named("Kira"));
  const CharacterState record_before = record();
  struct Case {
    const char* button;
    std::function<bool(ScriptedPage&)> answer;
    const char* told;  // empty: nothing
  };
  const Case cases[] = {
      {"Export PDF", [](ScriptedPage& p) { return p.answer(nullptr); }, ""},
      {"Export PDF", [](ScriptedPage& p) { return p.reject("cannot write the sheet"); },
       "The sheet could not be printed: cannot write the sheet"},
      {"Export Foundry JSON", [](ScriptedPage& p) { return p.answer("/home/kira/Kira.json"); }, ""},
      {"Export Foundry JSON", [](ScriptedPage& p) { return p.reject("Permission denied"); },
       "The character could not be exported: Permission denied"},
      {"Export Foundry JSON", [](ScriptedPage& p) { return p.answer(nullptr); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " -> " + c.told);
    dom.click(button(c.button));
    // Checked after the click but before the answer: the line left by the second or fourth case
    // must already be gone.
    EXPECT_TRUE(texts("action-error").empty()) << "trying again takes the old line away";
    // The answer has to be taken; the fixture's teardown drains calls by answering until this
    // returns false.
    ASSERT_TRUE(c.answer(page));
    const std::vector<std::string> told = texts("action-error");
    // A non-empty told string expects exactly that one line, with the export's own wording before
    // the host's message; an empty one expects no line.
    EXPECT_EQ(told, *c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
    if (!told.empty()) {
      // The line sits directly inside the page's step-content element and carries the alert role.
      EXPECT_EQ(dom.parent(dom.by_class("action-error").front()),
                dom.by_class("step-content").at(0));
      EXPECT_EQ(dom.attribute(dom.by_class("action-error").front(), "role"), "alert");
    }
  }
  // No export, failed or not, changes the record, leaves the finishing step or reports a page
  // error.
  EXPECT_EQ(record(), record_before);
  EXPECT_EQ(ui_store().get()->current_step, WizardStep::Step6Finishing);
  EXPECT_TRUE(page.errors().empty());
}

TEST_F(FinishingPage, AFailureOfAnEarlierVisitIsNotShownOnTheNextOne) {
  show(named("Kira"));
  dom.click(button("Export PDF"));
  // The fixture resets export_failure_store only in SetUp and TearDown, so nothing clears the
  // failure between this rejection and the second show.
  ASSERT_TRUE(page.reject("cannot write the sheet"));
  ASSERT_EQ(texts("action-error").size(), 1u);
  renderer.unmount();
  show(named("Kira"));
  // The freshly mounted page must not show the earlier visit's line.
  EXPECT_TRUE(texts("action-error").empty());
}

TEST_F(FinishingPage, TheSummaryAndBothExportsCarryTheKarmaSpentAsTheCustomizationStepCountsIt) {
  CharacterState character = named("Kira");
  // Body points, a skill rank and karma turned into nuyen make the figure depend on several kinds
  // of purchase.
  character.attributes.body.points_spent = 3;
  character.skills[ActiveSkill::Athletics].rank = 2;
  character.karma.karma_to_nuyen = 2;
  // The customization step's karma bar, which prices every point without priorities.
  const std::int64_t spent =
      character.karma.total - customization_figures(character, catalogue.get()).karma_remaining;
  // A figure above 2 cannot come from the karma-to-nuyen purchase alone, so the checks below show
  // that the other purchases are counted.
  ASSERT_GT(spent, 2);
  show(character);
  const std::vector<std::string> values = texts("summary-val");
  // The summary shows the figure over 50, for example "12/50" if 12 karma were spent.
  EXPECT_NE(std::find(values.begin(), values.end(), std::to_string(spent) + "/50"), values.end())
      << "Karma spent";
  dom.click(button("Export PDF"));
  dom.click(button("Export Foundry JSON"));
  ASSERT_EQ(page.host_calls().size(), 2u);
  for (const ScriptedPage::HostCall& call : page.host_calls()) {
    // Both exports carry the same figure as karma.spent inside the character record.
    EXPECT_EQ(call.args.at("character").at("karma").at("spent"), spent) << call.command;
  }
}

TEST_F(FinishingPage, AnAnswerArrivingAfterThePageIsGoneIsHarmless) {
  show(named("Kira"));
  dom.click(button("Export Foundry JSON"));
  // The Foundry call is still pending when Complete is clicked and the page goes away.
  dom.click(button("Complete"));
  renderer.unmount();
  // The answer is still taken because the call was pending; it must raise neither a warning nor an
  // error on the page.
  EXPECT_TRUE(page.answer("/home/kira/Kira.json"));
  EXPECT_TRUE(page.warnings().empty());
  EXPECT_TRUE(page.errors().empty());
}

}  // namespace
}  // namespace mg::ui
