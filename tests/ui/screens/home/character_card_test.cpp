// A card of the library screen: what it shows and what each of its four buttons asks the host.

#include "src/screens/home/character_card.h"

#include "framework/component.h"
#include "src/catalogue/game_data_writer.h"
#include "src/record/character_json.h"
#include "tests/ui/rules/catalogue_fixture.h"
#include "tests/ui/screens/home/home_fixture.h"

namespace mg::ui {
namespace {

using namespace home_testing;

// Renders one CharacterCard into the document body and drives it through the fixture's scripted
// page, whose host calls and answers the tests inspect.
class Card : public HomeTest {
 protected:
  // One card for `entry`, handed the catalogue unless there is none.
  void show(CharacterSummary entry, bool with_catalogue = true) {
    // The second prop is the failure line shown under the buttons; it is empty here, so no line is
    // rendered. A null catalogue is what keeps PDF and Foundry from sending an export.
    renderer.render(dom.body(), memo(CharacterCard,
                                     CharacterCardProps{
                                         std::make_shared<const CharacterSummary>(std::move(entry)),
                                         "", with_catalogue ? catalogue : nullptr}));
  }
  // Clicks the first button in the whole document with that text, which is the card's own while
  // only one card is shown.
  void click(const char* label) { dom.click(button(label)); }
  // The record that load_character answers with, as JSON; the same value is expected inside the
  // export calls.
  nlohmann::json stored_json() const { return write_character(stored_character(kKesId, "Kes")); }

  SharedGameData catalogue = std::make_shared<const GameData>(testing_fixture::catalogue());
};

TEST_F(Card, ShowsTheEntryAndItsFourButtons) {
  struct Case {
    const char* name;
    CharacterSummary entry;
    std::string info;
  };
  // The info shows the name, then the metatype and archetype joined by an em dash even when the
  // archetype is empty, then the modified time as plain text without parsing.
  const Case cases[] = {
      {"a saved entry", summary(kKesId, "Kes", "Ork", "Street Samurai", "2026-12-15T21:30:00.000Z"),
       "<span class=\"character-name\">Kes</span>"
       "<span class=\"character-meta\">Ork \u2014 Street Samurai</span>"
       "<span class=\"character-modified\">2026-12-15T21:30:00.000Z</span>"},
      {"an entry not saved by the wizard yet", summary(kKesId, "Kes", "Elf", "", ""),
       "<span class=\"character-name\">Kes</span>"
       "<span class=\"character-meta\">Elf \u2014 </span>"
       "<span class=\"character-modified\"></span>"},
      {"a time shown as stored", summary(kKesId, "", "Troll", "Face", "yesterday"),
       "<span class=\"character-name\"></span>"
       "<span class=\"character-meta\">Troll \u2014 Face</span>"
       "<span class=\"character-modified\">yesterday</span>"},
  };
  for (const Case& c : cases) {
    show(c.entry);
    EXPECT_EQ(dom.html(),
              "<body><div class=\"character-card\"><div class=\"character-card-info\">" + c.info +
                  "</div><div class=\"character-card-actions\">"
                  "<button class=\"btn-primary\">Open</button>"
                  "<button class=\"btn-secondary\">PDF</button>"
                  "<button class=\"btn-secondary\">Foundry</button>"
                  "<button class=\"btn-danger\">Delete</button></div></div></body>")
        << c.name;
  }
  EXPECT_TRUE(page.host_calls().empty()) << "showing a card calls nothing";
}

TEST_F(Card, OpenLoadsTheRecordIntoTheStoreAndOpensTheFirstStep) {
  show(summary(kKesId, "Kes", "Human", "Face"));
  click("Open");
  ASSERT_EQ(page.host_calls().size(), 1u);
  EXPECT_EQ(last_call().command, "load_character");
  EXPECT_EQ(last_call().args, nlohmann::json({{"id", kKesId}}));
  EXPECT_EQ(ui_store().value().current_step, WizardStep::Home) << "nothing before the answer";

  // The answer is read as a record and stored whole, and only then does the wizard move to step 1.
  ASSERT_TRUE(page.answer(stored_json()));
  EXPECT_EQ(character_store().value(), stored_character(kKesId, "Kes"));
  EXPECT_EQ(ui_store().value().current_step, WizardStep::Step1RoleHistory);
}

TEST_F(Card, PrintAndFoundrySendTheLoadedRecordWithTheWholeCatalogue) {
  show(summary(kKesId, "Kes Prime", "Human", "Face"));
  const nlohmann::json game_data = write_game_data(*catalogue);

  // PDF first loads the record by id, then sends it together with the whole catalogue as
  // write_game_data writes it.
  click("PDF");
  EXPECT_EQ(last_call().command, "load_character");
  EXPECT_EQ(last_call().args, nlohmann::json({{"id", kKesId}}));
  ASSERT_TRUE(page.answer(stored_json()));
  EXPECT_EQ(last_call().command, "print_character_sheet");
  EXPECT_EQ(last_call().args,
            nlohmann::json({{"character", stored_json()}, {"gameData", game_data}}));
  // The print call is answered with an error text instead of being refused, and that counts as
  // done: no warning and no card failure.
  ASSERT_TRUE(page.answer("No such file or directory (os error 2)"));

  click("Foundry");
  // Foundry loads again instead of reusing the earlier answer; the call count below confirms load,
  // print, load, export.
  ASSERT_TRUE(page.answer(stored_json()));
  EXPECT_EQ(last_call().command, "export_foundry_json");
  EXPECT_EQ(last_call().args, nlohmann::json({{"character", stored_json()},
                                              {"gameData", game_data},
                                              {"defaultName", "Kes Prime.json"}}))
      << "the proposal comes from the entry's name, not the record's";
  ASSERT_TRUE(page.answer(nullptr));

  EXPECT_EQ(page.host_calls().size(), 4u);
  EXPECT_TRUE(page.warnings().empty()) << "export answers are not looked at";
  // Neither export touches the character store or the step, unlike Open.
  EXPECT_EQ(character_store().value(), CharacterState{});
  EXPECT_EQ(ui_store().value().current_step, WizardStep::Home);
}

TEST_F(Card, FoundryProposesDotJsonForAnEntryWithoutAName) {
  show(summary(kKesId, "", "Human", ""));
  click("Foundry");
  // An empty name still gets the extension, so the proposed file name is just .json.
  ASSERT_TRUE(page.answer(stored_json()));
  EXPECT_EQ(last_call().args.at("defaultName"), ".json");
}

TEST_F(Card, AnUnreadableLoadIsToldOnTheCardForOpenPrintAndFoundry) {
  struct Case {
    const char* name;
    nlohmann::json answer;
    const char* reason;
    bool refused = false;
  };
  // A refusal passes its text through. A load answered with anything other than an object is a
  // parse failure whose message names the type it got.
  const Case cases[] = {
      {"a missing file", "No such file or directory (os error 2)",
       "No such file or directory (os error 2)", true},
      {"a document that is a string", "No such file or directory (os error 2)",
       "invalid type: string \"No such file or directory (os error 2)\", expected struct "
       "CharacterState"},
      {"null", nullptr, "invalid type: null, expected struct CharacterState"},
      {"an array", nlohmann::json::array({1, 2}),
       "invalid type: array, expected struct CharacterState"},
  };
  struct Action {
    const char* label;
    const char* failure;
  };
  const Action actions[] = {{"Open", "The character could not be opened: "},
                            {"PDF", "The sheet could not be printed: "},
                            {"Foundry", "The character could not be exported: "}};
  show(summary(kKesId, "Kes", "Human", "Face"));
  for (const Case& c : cases) {
    for (const Action& action : actions) {
      // Each press makes exactly one call, the load; a failed load sends neither a print nor an
      // export.
      const std::size_t before = page.host_calls().size();
      click(action.label);
      ASSERT_TRUE(c.refused ? page.reject(c.answer.get<std::string>()) : page.answer(c.answer))
          << c.name;
      EXPECT_EQ(page.host_calls().size(), before + 1) << c.name << ", " << action.label;
      // card_errors holds one line per card id, prefixed by the action, and a newer failure
      // replaces the older one.
      EXPECT_EQ(
          library_store().value().card_errors,
          (std::map<std::string, std::string>{{kKesId, std::string(action.failure) + c.reason}}))
          << c.name << ", " << action.label;
    }
  }
  // Load failures go only onto the card: nothing is logged and neither store changes.
  EXPECT_TRUE(page.warnings().empty());
  EXPECT_EQ(character_store().value(), CharacterState{});
  EXPECT_EQ(ui_store().value().current_step, WizardStep::Home);

  // A later action that gets through takes the failure away.
  click("Open");
  ASSERT_TRUE(page.answer(stored_json()));
  EXPECT_TRUE(library_store().value().card_errors.empty());
}

// Below the buttons: a line that comes above them would move them from under the pointer.
TEST_F(Card, ShowsTheFailureOfItsLastActionBelowItsButtons) {
  // The failure text arrives through the props, so the card shows whatever line it is given.
  renderer.render(dom.body(),
                  memo(CharacterCard,
                       CharacterCardProps{std::make_shared<const CharacterSummary>(
                                              summary(kKesId, "Kes", "Human", "Face")),
                                          "The character could not be opened: gone", catalogue}));
  const auto told = dom.by_class("action-error");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(dom.text_content(told.front()), "The character could not be opened: gone");
  const NodeId card = dom.by_class("character-card").front();
  EXPECT_EQ(dom.parent(told.front()), card);
  // Three children: the info, the actions, then the failure line last.
  const std::vector<NodeId> parts = dom.children(card);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[1], dom.by_class("character-card-actions").front());
  EXPECT_EQ(parts[2], told.front());
}

TEST_F(Card, PdfOrFoundryPressedAgainWhileWaitingOpensNoSecondDialog) {
  show(summary(kKesId, "Kes", "Human", "Face"));
  for (const char* label : {"PDF", "Foundry"}) {
    SCOPED_TRACE(label);
    const std::size_t before = page.host_calls().size();
    click(label);
    // A second press while the load is pending sends nothing.
    click(label);
    ASSERT_EQ(page.host_calls().size(), before + 1) << "one load";
    ASSERT_TRUE(page.answer(stored_json()));
    // A press while the export is pending also sends nothing, so the guard covers both the load
    // and the export.
    click(label);
    ASSERT_EQ(page.host_calls().size(), before + 2) << "one export, with its dialog open";
    ASSERT_TRUE(page.answer(nullptr));  // the dialog was cancelled
    EXPECT_TRUE(library_store().value().card_errors.empty());
    // Once the export is answered, even with null, the button works again and the next press loads
    // anew.
    click(label);
    EXPECT_EQ(page.host_calls().size(), before + 3) << "the next export may start";
    ASSERT_TRUE(page.answer(stored_json()));
    // Answering both calls leaves nothing pending for the next label's turn.
    ASSERT_TRUE(page.answer(nullptr));
  }
}

TEST_F(Card, AFailedExportIsToldOnTheCard) {
  show(summary(kKesId, "Kes", "Human", "Face"));
  struct Case {
    const char* label;
    const char* told;
  };
  for (const Case& c :
       {Case{"PDF", "The sheet could not be printed: Permission denied"},
        Case{"Foundry", "The character could not be exported: Permission denied"}}) {
    click(c.label);
    ASSERT_TRUE(page.answer(stored_json()));
    // A refused export after a good load is told with the action's prefix and the host's text.
    ASSERT_TRUE(page.reject("Permission denied"));
    EXPECT_EQ(library_store().value().card_errors,
              (std::map<std::string, std::string>{{kKesId, c.told}}))
        << c.label;
  }
}

TEST_F(Card, AnExportTheHostAnswersIsNoFailureWhateverItAnswers) {
  show(summary(kKesId, "Kes", "Human", "Face"));
  struct Case {
    const char* label;
    nlohmann::json answer;
  };
  for (const Case& c :
       {Case{"Foundry", "/home/user/Kes.json"}, Case{"Foundry", nullptr}, Case{"PDF", nullptr}}) {
    click(c.label);
    ASSERT_TRUE(page.answer(stored_json()));
    ASSERT_TRUE(page.answer(c.answer));
    EXPECT_TRUE(library_store().value().card_errors.empty()) << c.label << " " << c.answer;
  }
  EXPECT_TRUE(page.warnings().empty());
}

TEST_F(Card, WithoutACatalogueNothingIsSentForExport) {
  show(summary(kKesId, "Kes", "Human", "Face"), false);
  click("PDF");
  ASSERT_TRUE(page.answer(stored_json()));
  click("Foundry");
  ASSERT_TRUE(page.answer(stored_json()));
  // With no catalogue each press stops after its load, so there are two calls in all and both are
  // loads.
  ASSERT_EQ(page.host_calls().size(), 2u);
  EXPECT_EQ(page.host_calls()[1].command, "load_character");
}

TEST_F(Card, DeleteRemovesTheEntryUnlessTheHostFails) {
  const CharacterSummary kes = summary(kKesId, "Kes", "Human", "Face");
  const CharacterSummary other =
      summary("ffffffff-0000-4000-8000-000000000001", "Other", "Elf", "");
  // The held list names Kes twice, which shows that a successful delete drops every entry with
  // that id.
  library_store().set_summaries({kes, other, kes});
  show(kes);

  click("Delete");
  EXPECT_EQ(last_call().command, "delete_character");
  EXPECT_EQ(last_call().args, nlohmann::json({{"id", kKesId}}));
  // A refused delete is logged as a warning, unlike a refused load, and leaves the held list as it
  // was.
  ASSERT_TRUE(page.reject("Permission denied (os error 13)"));
  EXPECT_EQ(page.warnings(),
            std::vector<std::string>{"delete_character failed: Permission denied (os error 13)"});
  EXPECT_EQ(held_summaries(), (std::vector<CharacterSummary>{kes, other, kes}));
  EXPECT_EQ(library_store().value().card_errors,
            (std::map<std::string, std::string>{
                {kKesId, "The character could not be deleted: Permission denied (os error 13)"}}));

  click("Delete");
  // A null answer counts as deleted. The entries are removed from the store directly, with no new
  // list_characters call.
  ASSERT_TRUE(page.answer(nullptr)) << "a file already gone is no error";
  EXPECT_EQ(held_summaries(), std::vector<CharacterSummary>{other});
  EXPECT_TRUE(library_store().value().card_errors.empty());
  EXPECT_EQ(page.host_calls().size(), 2u) << "the library is not listed again";
}

TEST_F(Card, EveryActionSendsTheIdInLowerCaseHyphenatedForm) {
  // The braced upper-case form parses to the same id, and whichever call each press leaves last
  // carries it as kKesId.
  show(summary("{0A1B2C3D-4E5F-4061-8728-394A5B6C7D8E}", "Kes", "Human", "Face"));
  for (const char* label : {"Open", "PDF", "Foundry", "Delete"}) {
    click(label);
    EXPECT_EQ(last_call().args, nlohmann::json({{"id", kKesId}})) << label;
  }
}

TEST_F(Card, AnActionStartedGoesOnAfterTheCardIsGone) {
  show(summary(kKesId, "Kes", "Human", "Face"));
  click("Open");
  // Unmounting before the answer does not drop the pending load: the store and the step still
  // change when the answer arrives.
  renderer.unmount();
  ASSERT_TRUE(page.answer(stored_json()));
  EXPECT_EQ(character_store().value(), stored_character(kKesId, "Kes"));
  EXPECT_EQ(ui_store().value().current_step, WizardStep::Step1RoleHistory);
}

}  // namespace
}  // namespace mg::ui
