// The library screen: the listing, the new character's first save and the import, inside a
// stand-in for the screen switch so that leaving for the wizard removes the screen.

#include "src/screens/home/home_screen.h"

#include "framework/component.h"
#include "framework/context.h"
#include "framework/hooks.h"
#include "src/catalogue/game_data_writer.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_json.h"
#include "src/screens/wizard/frame/auto_save.h"
#include "src/screens/wizard/frame/wizard_steps.h"
#include "tests/ui/rules/catalogue_fixture.h"
#include "tests/ui/screens/home/home_fixture.h"

namespace mg::ui {
namespace {

using namespace home_testing;

// Shows HomeScreen only while the step is Home and otherwise a marker naming the step's index.
// Every return to Home therefore mounts a fresh HomeScreen, which sends its own listing.
VNode ScreenSwitch() {
  auto ui = use_store(ui_store());
  if (ui->current_step == WizardStep::Home) return component(HomeScreen);
  return h("div", {attr("data-wizard", "step " + std::to_string(step_index(ui->current_step)))});
}

constexpr const char* kOtherId = "ffffffff-0000-4000-8000-000000000001";

// An entry as list_characters answers it. Only the id and the name vary; metatype, archetype and
// last_modified are fixed.
nlohmann::json listed(const std::string& id, const std::string& name) {
  return {{"id", id},
          {"name", name},
          {"metatype", "Elf"},
          {"archetype", "Face"},
          {"last_modified", "t"},
          {"file_path", ""}};
}

// Mounts the screen switch with no game-data provider, so cards shown through show() get no
// catalogue.
class Home : public HomeTest {
 protected:
  void show() { renderer.render(dom.body(), component(ScreenSwitch)); }
  // The names on the cards, in document order.
  std::vector<std::string> cards() const {
    std::vector<std::string> names;
    for (NodeId n : dom.by_class("character-name")) names.push_back(dom.text_content(n));
    return names;
  }
  // True only for a single empty-state element with exactly this text.
  bool shows_empty_state() const {
    const auto empty = dom.by_class("empty-state");
    return empty.size() == 1 && dom.text_content(empty.front()) == "No characters yet. Create one.";
  }
  // Opens the New Character dialog and fills its name field and metatype select, without pressing
  // Create.
  void open_dialog_and_type(const char* name, const char* metatype) {
    dom.click(button("New Character"));
    dom.type(dom.by_id("char-name"), name);
    dom.choose(dom.by_id("char-metatype"), metatype);
  }
};

TEST_F(Home, ShowsTheHeaderAndTheEmptyStateWhileTheFirstListingIsPending) {
  // The empty state shows before any answer, so an empty library and a pending first listing look
  // the same.
  show();
  EXPECT_EQ(dom.html(),
            "<body><div class=\"home-screen\"><header class=\"home-header\">"
            "<h1 class=\"app-title\">MARROWGATE</h1><div class=\"header-actions\">"
            "<button class=\"btn-secondary\">Import</button>"
            "<button class=\"btn-primary\">New Character</button></div></header>"
            "<main class=\"character-library\">"
            "<p class=\"empty-state\">No characters yet. Create one.</p></main></div></body>");
  ASSERT_EQ(page.host_calls().size(), 1u);
  EXPECT_EQ(last_call().command, "list_characters");
  // The listing is sent on mount, with no arguments.
  EXPECT_TRUE(last_call().args.is_null());
}

TEST_F(Home, ListsTheLibraryOnceAsCardsInTheHostsOrder) {
  show();
  // Cards follow the host's order without sorting, and the braced upper-case id parses to the same
  // UUID as kKesId.
  ASSERT_TRUE(page.answer(nlohmann::json::array(
      {listed(kOtherId, "Zed"), listed("{0A1B2C3D-4E5F-4061-8728-394A5B6C7D8E}", "Kes")})));
  EXPECT_EQ(cards(), (std::vector<std::string>{"Zed", "Kes"}));
  EXPECT_TRUE(dom.by_class("empty-state").empty());
  EXPECT_EQ(library_store().value().summaries[1]->id, *parse_uuid(kKesId));
  EXPECT_EQ(page.host_calls().size(), 1u);

  // Keyed by id: a card removed from the front leaves the other's element in place.
  const NodeId kes = dom.by_class("character-card")[1];
  // Removing the first entry from the store re-renders the list, and the second card's element
  // survives as the only card.
  library_store().remove_summary(*parse_uuid(kOtherId));
  EXPECT_EQ(dom.by_class("character-card"), std::vector<NodeId>{kes});
}

// Every node below `root` in document order, each with its own text: a node made anew or a text
// rewritten shows as a difference.
std::vector<std::pair<NodeId, std::string>> snapshot(const MemoryDom& dom, NodeId root) {
  std::vector<std::pair<NodeId, std::string>> nodes;
  // The lambda takes itself as a parameter because a lambda cannot name itself for recursion.
  const auto walk = [&](const auto& self, NodeId node) -> void {
    const std::vector<NodeId> children = dom.children(node);
    nodes.emplace_back(node, children.empty() ? dom.text_content(node) : "");
    for (NodeId child : children) self(self, child);
  };
  walk(walk, root);
  return nodes;
}

// The visit after the wizard's save: the new listing repeats the library but for the saved entry,
// whose card alone changes; every other card keeps its nodes and its entry's object.
TEST_F(Home, AListingThatChangesOneEntryChangesOnlyItsCard) {
  constexpr const char* kThirdId = "ffffffff-0000-4000-8000-000000000002";
  show();
  ASSERT_TRUE(page.answer(nlohmann::json::array(
      {listed(kKesId, "Kes"), listed(kOtherId, "Zed"), listed(kThirdId, "Ula")})));
  const std::vector<SharedSummary> held = library_store().value().summaries;

  // Leaving and coming back mounts a new screen, which sends the second listing. Until that
  // listing is answered, the cards come from the entries already held.
  go_to_step(WizardStep::Step1RoleHistory);
  go_to_step(WizardStep::Home);
  const NodeId library = dom.by_class("character-library").front();
  // Taken before the second answer, so the comparison covers the update that listing makes.
  const auto before = snapshot(dom, library);
  nlohmann::json saved = listed(kOtherId, "Zed");
  saved["last_modified"] = "2026-12-17T10:00:00.000Z";
  ASSERT_TRUE(
      page.answer(nlohmann::json::array({listed(kKesId, "Kes"), saved, listed(kThirdId, "Ula")})));
  EXPECT_EQ(page.host_calls().size(), 2u) << "one listing per visit";

  const std::vector<SharedSummary>& now = library_store().value().summaries;
  ASSERT_EQ(now.size(), 3u);
  // Unchanged entries keep the very same shared object, compared here as pointers; only Zed's
  // entry is replaced.
  EXPECT_EQ(now[0], held[0]);
  EXPECT_NE(now[1], held[1]);
  EXPECT_EQ(now[2], held[2]);

  // The same nodes, one text rewritten.
  const auto after = snapshot(dom, library);
  // The same node count with the same ids in the same order means no card was rebuilt, and the one
  // changed text is Zed's modified time.
  ASSERT_EQ(after.size(), before.size());
  std::vector<std::string> changed;
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].first, before[i].first) << "node " << i;
    if (after[i].second != before[i].second) changed.push_back(after[i].second);
  }
  EXPECT_EQ(changed, std::vector<std::string>{"2026-12-17T10:00:00.000Z"});
}

TEST_F(Home, ACardPrintsWithTheCatalogueProvidedAboveTheScreenOnceItIsThere) {
  const SharedGameData catalogue = std::make_shared<const GameData>(testing_fixture::catalogue());
  const nlohmann::json stored = write_character(stored_character(kKesId, "Kes"));
  struct Case {
    const char* name;
    SharedGameData at_first;
    SharedGameData later;  // provided after the cards are shown
    bool printed;
  };
  // A catalogue provided only after the cards are shown still reaches the print call, so the card
  // uses what is provided at the time of the press.
  const Case cases[] = {
      {"provided from the start", catalogue, catalogue, true},
      {"provided after the cards are shown", nullptr, catalogue, true},
      {"never provided", nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    // Renders the switch under a provider of game_data_context carrying the given catalogue, which
    // may be null.
    const auto screen = [&](const SharedGameData& provided) {
      renderer.render(dom.body(),
                      provide(game_data_context(), provided, {component(ScreenSwitch)}));
    };
    screen(c.at_first);
    // Each case answers its own first listing, since the case before it unmounted its screen.
    ASSERT_TRUE(page.answer(nlohmann::json::array({listed(kKesId, "Kes")}))) << c.name;
    screen(c.later);
    const std::size_t before = page.host_calls().size();
    dom.click(button("PDF"));
    ASSERT_TRUE(page.answer(stored)) << c.name;
    if (c.printed) {
      ASSERT_EQ(page.host_calls().size(), before + 2) << c.name;
      EXPECT_EQ(last_call().command, "print_character_sheet") << c.name;
      EXPECT_EQ(last_call().args.at("gameData"), write_game_data(*catalogue)) << c.name;
      ASSERT_TRUE(page.answer(nullptr)) << c.name;
    } else {
      // Without a catalogue the load is made but no print follows.
      EXPECT_EQ(page.host_calls().size(), before + 1) << c.name << ": only the load";
    }
    renderer.unmount();
  }
}

TEST_F(Home, AnUnreadableListingIsToldWithItsFaultInsteadOfAnEmptyLibrary) {
  struct Case {
    const char* name;
    nlohmann::json answer;
    const char* shown;
    bool refused = false;
  };
  // Two faults inside entries: one entry lacks last_modified, another has a number where text is
  // expected.
  nlohmann::json missing = listed(kOtherId, "Zed");
  missing.erase("last_modified");
  nlohmann::json number = listed(kOtherId, "Zed");
  number["archetype"] = 4;
  // A refusal shows the host's text. Other faults show the parse message, where a path such as [1]
  // or [0].archetype names the entry and the field.
  const Case cases[] = {
      {"a refusal", "Permission denied (os error 13)",
       "The library could not be read: Permission denied (os error 13)", true},
      {"a text", "Permission denied (os error 13)",
       "The library could not be read: invalid type: string \"Permission denied (os error 13)\", "
       "expected an array"},
      {"null", nullptr, "The library could not be read: invalid type: null, expected an array"},
      {"an entry without last_modified", nlohmann::json::array({listed(kKesId, "Kes"), missing}),
       "The library could not be read: `[1]`: missing field `last_modified`"},
      {"a number for a text", nlohmann::json::array({number}),
       "The library could not be read: `[0].archetype`: invalid type: integer `4`, expected a "
       "string"},
      {"an id that is no UUID", nlohmann::json::array({listed("kes", "Kes")}),
       "The library could not be read: `[0].id`: invalid value: string \"kes\", expected a UUID"},
  };
  for (const Case& c : cases) {
    // Emptied before each case so that cards from an earlier listing cannot hide a failed one.
    library_store().set_summaries({});
    show();
    ASSERT_TRUE(c.refused ? page.reject(c.answer.get<std::string>()) : page.answer(c.answer))
        << c.name;
    const auto told = dom.by_class("library-error");
    ASSERT_EQ(told.size(), 1u) << c.name;
    EXPECT_EQ(dom.text_content(told.front()), c.shown) << c.name;
    // The error line replaces the empty state, so an unreadable library is not shown as empty.
    EXPECT_TRUE(dom.by_class("empty-state").empty()) << c.name;
    EXPECT_TRUE(cards().empty()) << c.name;
    renderer.unmount();
  }
  // Listing failures are shown but never logged.
  EXPECT_TRUE(page.warnings().empty());

  // The next readable listing takes the failure away.
  show();
  // An empty array is readable, so the error goes and the empty state comes back.
  ASSERT_TRUE(page.answer(nlohmann::json::array()));
  EXPECT_TRUE(dom.by_class("library-error").empty());
  EXPECT_TRUE(shows_empty_state());
}

TEST_F(Home, AFailureLineGoesWhenItsActionIsTriedAgainOrAnotherActionHereSucceeds) {
  const SharedGameData catalogue = std::make_shared<const GameData>(testing_fixture::catalogue());
  // Provided from the start so that the PDF and Foundry presses below reach their export calls.
  renderer.render(dom.body(), provide(game_data_context(), catalogue, {component(ScreenSwitch)}));
  ASSERT_TRUE(page.answer(nlohmann::json::array({listed(kKesId, "Kes"), listed(kOtherId, "Zed")})));
  // Cards are looked up afresh on each use, because deletes change the list.
  const auto card = [&](std::size_t i) { return dom.by_class("character-card").at(i); };
  const auto failures = [&] {
    std::vector<std::string> told;
    for (NodeId line : dom.by_class("action-error")) told.push_back(dom.text_content(line));
    return told;
  };
  const std::string deleted = "The character could not be deleted: Permission denied (os error 13)";
  const std::string imported = "The file could not be imported: No such device (os error 19)";

  dom.click(button("Delete", card(0)));
  ASSERT_TRUE(page.reject("Permission denied (os error 13)"));
  EXPECT_EQ(failures(), std::vector<std::string>{deleted});
  dom.click(button("Import"));
  ASSERT_TRUE(page.reject("No such device (os error 19)"));
  // The import's line comes first in document order because the header sits above the library.
  // Both lines stay because nothing succeeded.
  EXPECT_EQ(failures(), (std::vector<std::string>{imported, deleted})) << "nothing succeeded";
  // Pressing Import again removes its own line at once, before any answer, while the delete's line
  // stays.
  dom.click(button("Import"));
  EXPECT_EQ(failures(), std::vector<std::string>{deleted}) << "tried again";
  // A cancelled import counts as a success here and also takes away the delete's line.
  ASSERT_TRUE(page.answer(nullptr));
  EXPECT_TRUE(failures().empty()) << "a cancelled dialog is no failure";

  struct Success {
    const char* label;
    nlohmann::json answer;
  };
  const nlohmann::json zed = write_character(stored_character(kOtherId, "Zed"));
  // Each kind of export answer on the other card counts as a success that clears the first card's
  // delete failure: a path, a null, or a null answer to a print.
  for (const Success& s : {Success{"Foundry", "/home/user/Zed.json"}, Success{"Foundry", nullptr},
                           Success{"PDF", nullptr}}) {
    SCOPED_TRACE(s.label + (" answered " + s.answer.dump()));
    dom.click(button("Delete", card(0)));
    ASSERT_TRUE(page.reject("Permission denied (os error 13)"));
    ASSERT_EQ(failures(), std::vector<std::string>{deleted});
    // The second card's button, so the line being cleared is one that a different card raised.
    dom.click(button(s.label, card(1)));
    ASSERT_TRUE(page.answer(zed));
    ASSERT_TRUE(page.answer(s.answer));
    EXPECT_TRUE(failures().empty()) << "another card's action succeeded";
  }

  dom.click(button("Delete", card(0)));
  ASSERT_TRUE(page.reject("Permission denied (os error 13)"));
  // A retried delete clears its line when pressed, and the refusal puts the line back.
  dom.click(button("Delete", card(0)));
  EXPECT_TRUE(failures().empty()) << "tried again";
  ASSERT_TRUE(page.reject("Permission denied (os error 13)"));
  EXPECT_EQ(failures(), std::vector<std::string>{deleted});
  // A successful delete on the second card clears the first card's line and removes Zed's card.
  dom.click(button("Delete", card(1)));
  ASSERT_TRUE(page.answer(nullptr));
  EXPECT_TRUE(failures().empty());
  EXPECT_EQ(cards(), std::vector<std::string>{"Kes"});
}

TEST_F(Home, ASaveOfTheWizardThatFailsAfterLeavingIsToldHere) {
  show();
  // A save with no callback. The screen is already mounted, so the listing went out first and
  // takes the first answer.
  save_character(stored_character(kKesId, "Kes renamed"), nullptr);
  ASSERT_TRUE(page.answer(nlohmann::json::array()));
  // The save's refusal reaches the home screen and is told there as an action failure.
  ASSERT_TRUE(page.reject("No space left on device (os error 28)"));
  const auto told = dom.by_class("action-error");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(dom.text_content(told.front()),
            "The character could not be saved: No space left on device (os error 28)");
}

TEST_F(Home, TheListingWaitsForEverySaveSentBeforeIt) {
  // The wizard's save of a change made just before leaving is still unanswered.
  save_character(stored_character(kKesId, "Kes renamed"), nullptr);
  show();
  ASSERT_EQ(page.host_calls().size(), 1u) << "no listing before the save is answered";
  // Answering the save releases the listing as the second call.
  ASSERT_TRUE(page.answer(nullptr));
  ASSERT_EQ(page.host_calls().size(), 2u);
  EXPECT_EQ(last_call().command, "list_characters");

  // A failed save lets the listing go too.
  renderer.unmount();
  save_character(stored_character(kKesId, "Kes"), nullptr);
  save_character(stored_character(kKesId, "Kes again"), nullptr);
  show();
  // After the refusal the count stays at 4, so the listing has still not been sent.
  ASSERT_TRUE(page.reject("No space left on device (os error 28)"));
  EXPECT_EQ(page.host_calls().size(), 4u) << "one save is still unanswered";
  // Only once the remaining answers are in does list_characters go out as the fifth call.
  ASSERT_TRUE(page.answer(nullptr));
  ASSERT_TRUE(page.answer(nullptr));
  ASSERT_EQ(page.host_calls().size(), 5u);
  EXPECT_EQ(last_call().command, "list_characters");
}

TEST_F(Home, ANewCharacterIsSavedWithItsSummaryThenOpenedAtTheFirstStep) {
  show();
  ASSERT_TRUE(page.answer(nlohmann::json::array({listed(kOtherId, "Zed")})));
  // Sixteen bytes of randomness are queued for the new record's id, which fixes the id for the
  // test.
  page.queue_random(std::vector<std::uint8_t>(16, 0xab));
  open_dialog_and_type("  Kes  ", "Elf");
  dom.click(button("Create"));

  ASSERT_EQ(page.host_calls().size(), 2u);
  const ScriptedPage::HostCall save = last_call();
  EXPECT_EQ(save.command, "save_character");
  const CharacterState sent = *read_character(save.args.at("character"));
  // The name is saved exactly as typed, surrounding spaces included.
  EXPECT_EQ(sent.meta.name, "  Kes  ");
  EXPECT_EQ(sent.meta.metatype, MetatypeId::Elf);
  // The summary sent with the record has the formatted id, the chosen metatype, and an empty
  // archetype, last_modified and file_path. The save has exactly these two arguments.
  EXPECT_EQ(save.args.at("summary"), nlohmann::json({{"id", format_uuid(sent.id)},
                                                     {"name", "  Kes  "},
                                                     {"metatype", "Elf"},
                                                     {"archetype", ""},
                                                     {"last_modified", ""},
                                                     {"file_path", ""}}));
  EXPECT_EQ(save.args.size(), 2u);
  EXPECT_FALSE(dom.by_class("modal-overlay").empty()) << "the dialog stays until the answer";

  // A null answer is success: the sent record becomes the store's, the wizard opens at step 1, and
  // the summary is appended after Zed's.
  ASSERT_TRUE(page.answer(nullptr));
  EXPECT_EQ(character_store().value(), sent);
  EXPECT_EQ(ui_store().value().current_step, WizardStep::Step1RoleHistory);
  EXPECT_EQ(dom.html(), "<body><div data-wizard=\"step 1\"></div></body>");
  ASSERT_EQ(library_store().value().summaries.size(), 2u);
  EXPECT_EQ(*library_store().value().summaries[1], summary_of(sent, ""));

  // Back home: a fresh screen without the dialog shows the appended entry until the new listing.
  go_to_step(WizardStep::Home);
  EXPECT_EQ(cards(), (std::vector<std::string>{"Zed", "  Kes  "}));
  EXPECT_TRUE(dom.by_class("modal-overlay").empty());
  EXPECT_EQ(dom.text_content(dom.by_class("character-modified")[1]), "");
  ASSERT_EQ(last_call().command, "list_characters");
  ASSERT_TRUE(page.answer(nlohmann::json::array({listed(kOtherId, "Zed")})));
  // The host listed only Zed, so the listing's answer replaces the whole list and the appended
  // entry is gone.
  EXPECT_EQ(cards(), std::vector<std::string>{"Zed"});
}

TEST_F(Home, AFailedSaveIsLoggedAndToldInTheDialogWhichKeepsWhatWasTyped) {
  show();
  ASSERT_TRUE(page.answer(nlohmann::json::array()));
  open_dialog_and_type("Kes", "Troll");
  dom.click(button("Create"));
  // A refused save is logged as a warning and shown inside the modal. Nothing is appended, and
  // neither the store nor the step changes.
  ASSERT_TRUE(page.reject("Read-only file system (os error 30)"));

  EXPECT_EQ(page.warnings(),
            std::vector<std::string>{"save_character failed: Read-only file system (os error 30)"});
  EXPECT_TRUE(library_store().value().summaries.empty());
  EXPECT_EQ(character_store().value(), CharacterState{});
  EXPECT_EQ(ui_store().value().current_step, WizardStep::Home);
  // The typed name and the chosen metatype stay in the dialog for another try.
  EXPECT_EQ(dom.read_value(dom.by_id("char-name")), "Kes");
  EXPECT_EQ(dom.read_value(dom.by_id("char-metatype")), "Troll");
  const auto told = dom.by_class("action-error");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(inside(told.front(), dom.by_class("modal").front()));
  EXPECT_EQ(dom.text_content(told.front()),
            "The character could not be saved: Read-only file system (os error 30)");

  // Pressing Create again saves a new record with its own id; its success opens the wizard.
  const std::string first = page.host_calls()[1].args.at("summary").at("id");
  // Fresh random bytes, so the retry's id differs from the first one.
  page.queue_random(std::vector<std::uint8_t>(16, 0x22));
  dom.click(button("Create"));
  EXPECT_NE(last_call().args.at("summary").at("id"), first);
  EXPECT_TRUE(dom.by_class("action-error").empty()) << "a new try starts without the failure";
  ASSERT_TRUE(page.answer(nullptr));
  EXPECT_EQ(ui_store().value().current_step, WizardStep::Step1RoleHistory);
}

TEST_F(Home, CreatePressedAgainWhileTheSaveIsPendingMakesNoSecondCharacter) {
  show();
  ASSERT_TRUE(page.answer(nlohmann::json::array()));
  open_dialog_and_type("Kes", "Human");
  page.queue_random(std::vector<std::uint8_t>(16, 0x11));
  // Three presses while the first save is pending send a single save, and the id's first byte
  // comes from the one queue of randomness.
  for (int press = 0; press < 3; ++press) dom.click(button("Create"));
  ASSERT_EQ(page.host_calls().size(), 2u);
  ASSERT_TRUE(page.answer(nullptr));
  // Exactly one entry is appended and one record is opened.
  ASSERT_EQ(library_store().value().summaries.size(), 1u);
  EXPECT_EQ(character_store().value().id.bytes[0], 0x11);
  EXPECT_EQ(ui_store().value().current_step, WizardStep::Step1RoleHistory);
}

TEST_F(Home, CancelClosesTheDialogAndANewOneStartsEmpty) {
  show();
  EXPECT_TRUE(dom.by_class("modal-overlay").empty());
  open_dialog_and_type("Kes", "Ork");
  dom.click(button("Cancel"));
  EXPECT_TRUE(dom.by_class("modal-overlay").empty());
  // A reopened dialog starts with an empty name and the Human metatype, whatever was typed before
  // Cancel.
  dom.click(button("New Character"));
  EXPECT_EQ(dom.read_value(dom.by_id("char-name")), "");
  EXPECT_EQ(dom.read_value(dom.by_id("char-metatype")), "Human");
  // Opening and cancelling the dialog sends nothing to the host.
  EXPECT_EQ(page.host_calls().size(), 1u);
}

TEST_F(Home, ImportOpensARecordIgnoresACancelAndTellsADocumentThatIsNoRecord) {
  show();
  ASSERT_TRUE(page.answer(nlohmann::json::array()));
  const CharacterState imported = stored_character(kKesId, "Kes");
  nlohmann::json bad_id = write_character(imported);
  bad_id["id"] = "kes";
  struct Case {
    const char* name;
    nlohmann::json answer;
    bool told;
  };
  // A null answer is a cancel and shows nothing. An array, or a record whose id is not a UUID, is
  // told with the import prefix.
  for (const Case& c :
       {Case{"cancelled", nullptr, false}, Case{"an array", nlohmann::json::array(), true},
        Case{"a record whose id is no UUID", bad_id, true}}) {
    dom.click(button("Import"));
    EXPECT_EQ(last_call().command, "import_character_file") << c.name;
    EXPECT_TRUE(last_call().args.is_null()) << c.name;
    ASSERT_TRUE(page.answer(c.answer)) << c.name;
    // None of these answers touches the store or the step.
    EXPECT_EQ(character_store().value(), CharacterState{}) << c.name;
    EXPECT_EQ(ui_store().value().current_step, WizardStep::Home) << c.name;
    const auto told = dom.by_class("action-error");
    ASSERT_EQ(told.size(), c.told ? 1u : 0u) << c.name;
    if (c.told) {
      EXPECT_TRUE(dom.text_content(told.front()).starts_with("The file could not be imported: "))
          << c.name;
    }
  }
  // Unreadable imports are told on the screen but not logged.
  EXPECT_TRUE(page.warnings().empty());

  dom.click(button("Import"));
  // A readable record replaces the store and opens step 1, but no summary is added here.
  ASSERT_TRUE(page.answer(write_character(imported)));
  EXPECT_EQ(character_store().value(), imported);
  EXPECT_EQ(ui_store().value().current_step, WizardStep::Step1RoleHistory);
  EXPECT_TRUE(library_store().value().summaries.empty()) << "the wizard's save adds it";
}

TEST_F(Home, AnImportedJsonStringIsToldAsNoRecordAndARefusalIsLoggedAndTold) {
  show();
  ASSERT_TRUE(page.answer(nlohmann::json::array()));
  dom.click(button("Import"));
  // A JSON string is an answer and not a refusal, so it is not logged. It is told with a parse
  // reason instead of the string itself.
  ASSERT_TRUE(page.answer("a document that is a string"));
  EXPECT_TRUE(page.warnings().empty()) << "the host did not refuse";
  auto told = dom.by_class("action-error");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(dom.text_content(told.front()).starts_with("The file could not be imported: "));
  EXPECT_NE(dom.text_content(told.front()),
            "The file could not be imported: a document that is a string")
      << "the document is not the reason";

  dom.click(button("Import"));
  // A refusal is both logged and told with the host's text.
  ASSERT_TRUE(page.reject("stream did not contain valid UTF-8"));
  EXPECT_EQ(page.warnings(), (std::vector<std::string>{"import_character_file failed: stream did "
                                                       "not contain valid UTF-8"}));
  told = dom.by_class("action-error");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(dom.text_content(told.front()),
            "The file could not be imported: stream did not contain valid UTF-8");
  EXPECT_EQ(character_store().value(), CharacterState{});
  EXPECT_EQ(ui_store().value().current_step, WizardStep::Home);

  // A new visit starts without the old failure.
  go_to_step(WizardStep::Step1RoleHistory);
  go_to_step(WizardStep::Home);
  EXPECT_TRUE(dom.by_class("action-error").empty());
}

TEST_F(Home, ImportPressedAgainWhileItsDialogIsOpenStacksNoSecondDialog) {
  show();
  ASSERT_TRUE(page.answer(nlohmann::json::array()));
  dom.click(button("Import"));
  // A second press while the file dialog is open sends nothing; only the answer frees the button.
  dom.click(button("Import"));
  ASSERT_EQ(page.host_calls().size(), 2u);
  ASSERT_TRUE(page.answer(nullptr));  // cancelled
  dom.click(button("Import"));
  EXPECT_EQ(page.host_calls().size(), 3u) << "a closed dialog lets the next import start";
}

TEST_F(Home, TheDialogHoldsTheFocusAndPutsEverythingBehindItOutOfReach) {
  show();
  ASSERT_TRUE(page.answer(nlohmann::json::array({listed(kOtherId, "Zed")})));
  const NodeId header = dom.by_class("home-header").front();
  const NodeId library = dom.by_class("character-library").front();
  // attribute() gives nothing when the attribute is absent and an empty string when it is set
  // without a value.
  EXPECT_FALSE(dom.attribute(header, "inert"));
  dom.click(button("New Character"));
  // Opening the dialog asks for focus on the name field and marks the header and the library
  // inert, leaving the overlay within reach.
  EXPECT_EQ(page.focus_requests(), std::vector<std::string>{"#char-name"});
  EXPECT_EQ(dom.attribute(header, "inert"), "");
  EXPECT_EQ(dom.attribute(library, "inert"), "");
  EXPECT_FALSE(dom.attribute(dom.by_class("modal-overlay").front(), "inert"));

  // Tab past Create and Shift+Tab before Name come round to the other end; other keys do not.
  struct Case {
    const char* control;
    const char* key;
    bool shift;
    const char* focused;  // the focus request that follows, or none
  };
  // Only the wrap-around keys request focus: Tab on Create goes back to the name, and Shift+Tab on
  // the name goes to Create. Tab forward from the name, Shift+Tab from Create and Enter request
  // nothing.
  const Case cases[] = {
      {"create", "Tab", false, "#char-name"}, {"name", "Tab", true, ".modal-actions .btn-primary"},
      {"name", "Tab", false, nullptr},        {"create", "Tab", true, nullptr},
      {"create", "Enter", false, nullptr},
  };
  for (const Case& c : cases) {
    const std::size_t before = page.focus_requests().size();
    const NodeId control =
        std::string(c.control) == "name" ? dom.by_id("char-name") : button("Create");
    dom.key_down(control, c.key, c.shift);
    // The focus request may be deferred, so advance(0) runs whatever is due now before the
    // requests are counted.
    page.advance(0);
    ASSERT_EQ(page.focus_requests().size(), before + (c.focused ? 1 : 0)) << c.control << c.key;
    if (c.focused) {
      EXPECT_EQ(page.focus_requests().back(), c.focused) << c.control << c.key;
    }
  }

  // Cancel returns focus to the New Character button and lifts the inert marks.
  dom.click(button("Cancel"));
  page.advance(0);
  EXPECT_EQ(page.focus_requests().back(), ".header-actions .btn-primary");
  EXPECT_FALSE(dom.attribute(header, "inert"));
  EXPECT_FALSE(dom.attribute(library, "inert"));
}

TEST_F(Home, AnImportAnsweredAfterACardWasOpenedStillReplacesTheRecord) {
  show();
  ASSERT_TRUE(page.answer(nlohmann::json::array({listed(kOtherId, "Zed")})));
  // Open's load and the import are now both pending.
  dom.click(button("Open"));
  dom.click(button("Import"));
  // The load is answered first and opens the wizard, which unmounts the home screen.
  ASSERT_TRUE(page.answer(write_character(stored_character(kOtherId, "Zed"))));  // the load
  EXPECT_EQ(dom.html(), "<body><div data-wizard=\"step 1\"></div></body>");
  // An edit made in the wizard before the import is answered gets overwritten, because the import
  // replaces the record whole.
  character_store().set_name("Zed edited");
  ASSERT_TRUE(page.answer(write_character(stored_character(kKesId, "Kes"))));  // the import
  EXPECT_EQ(character_store().value(), stored_character(kKesId, "Kes"));
  EXPECT_EQ(ui_store().value().current_step, WizardStep::Step1RoleHistory);
}

}  // namespace
}  // namespace mg::ui
