// The finishing page's two exports: what reaches the host, and that no answer changes anything.

#include <gtest/gtest.h>

#include "src/data/types/game_data_writer.h"
#include "src/store/character/character_json.h"
#include "tests/ui/components/step6/finishing_fixture.h"

namespace mg::ui {
namespace {

// Builds a record with a fixed id, one quality and one contact, so the exports carry more than a
// name; the name is the only field the cases vary.
CharacterState named(std::string name) {
  CharacterState character;
  character.id = *parse_uuid("0f8fad5b-d9cb-469f-a165-70867728950e");
  character.meta.name = std::move(name);
  character.qualities = {{"lucky", ""}};
  character.contacts = {Contact{"Nadia", "Fixer", 2, 3, ""}};
  return character;
}

TEST_F(FinishingPage, ExportPdfSendsTheRecordAndTheWholeCatalogue) {
  const CharacterState character = named("Kira");
  show(character);
  dom.click(button("Export PDF"));
  // One click gives exactly one host call, and its arguments hold the written record and the whole
  // written catalogue, with no proposed file name.
  ASSERT_EQ(page.host_calls().size(), 1u);
  const ScriptedPage::HostCall& call = page.host_calls()[0];
  EXPECT_EQ(call.command, "print_character_sheet");
  EXPECT_EQ(call.args, (nlohmann::json{{"character", nlohmann::json(write_character(character))},
                                       {"gameData", write_game_data(*catalogue)}}));
}

TEST_F(FinishingPage, FoundryExportProposesTheNameExactlyAsStored) {
  struct Case {
    const char* name;
    const char* proposed;
  };
  // The proposed name is the stored name with ".json" appended and nothing trimmed or replaced, so
  // blanks, an empty name and path separators pass through unchanged.
  const Case cases[] = {
      {"Kira", "Kira.json"},
      {"", ".json"},
      {"  Kira  ", "  Kira  .json"},
      {"a/b:c", "a/b:c.json"},
  };
  for (const Case& c : cases) {
    const CharacterState character = named(c.name);
    show(character);
    // Calls are counted before the click so that only this case's call is checked, whatever
    // earlier cases left in the list.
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
  // The store changes after show; the export must carry record(), the renamed record with its
  // added contact, and the new name in defaultName, not the record show was given.
  character_store().set_name("Kira Vance");
  character_store().add_contact();
  dom.click(button("Export Foundry JSON"));
  ASSERT_EQ(page.host_calls().size(), 1u);
  const nlohmann::json& args = page.host_calls()[0].args;
  EXPECT_EQ(args["defaultName"], "Kira Vance.json");
  EXPECT_EQ(args["character"], nlohmann::json(write_character(record())));
}

TEST_F(FinishingPage, NoExportAnswerChangesAnything) {
  show(named("Kira"));
  // The html and the record are taken before any click and compared after each phase, so any
  // pending marker or message would show as a difference.
  const std::string before = page_html();
  const CharacterState record_before = record();
  // Every click starts another call, also while the earlier ones are pending.
  dom.click(button("Export PDF"));
  dom.click(button("Export PDF"));
  dom.click(button("Export Foundry JSON"));
  dom.click(button("Export Foundry JSON"));
  dom.click(button("Export Foundry JSON"));
  ASSERT_EQ(page.host_calls().size(), 5u);
  EXPECT_EQ(page_html(), before) << "nothing shows a pending export";

  // Every answer and rejection must be accepted, and none may change the html, the record or the
  // step, or log a warning or an error.
  EXPECT_TRUE(page.answer(nullptr));                   // the sheet was opened
  EXPECT_TRUE(page.reject("cannot write the sheet"));  // the sheet failed
  EXPECT_TRUE(page.answer("/home/kira/Kira.json"));    // the actor was written
  EXPECT_TRUE(page.answer(nullptr));                   // the save dialog was cancelled
  EXPECT_TRUE(page.reject("Permission denied"));       // the actor failed
  EXPECT_EQ(page_html(), before);
  EXPECT_EQ(record(), record_before);
  EXPECT_EQ(ui_store().get()->current_step, WizardStep::Step6Finishing);
  EXPECT_TRUE(page.warnings().empty());
  EXPECT_TRUE(page.errors().empty());
}

TEST_F(FinishingPage, AnAnswerArrivingAfterThePageIsGoneIsHarmless) {
  show(named("Kira"));
  dom.click(button("Export Foundry JSON"));
  // The page is left and the renderer unmounted before the Foundry call is answered; the late
  // answer must still be accepted and log nothing.
  dom.click(button("Complete"));
  renderer.unmount();
  EXPECT_TRUE(page.answer("/home/kira/Kira.json"));
  EXPECT_TRUE(page.warnings().empty());
  EXPECT_TRUE(page.errors().empty());
}

}  // namespace
}  // namespace mg::ui
