// The wizard frame wired to the stores, the catalogue, the keyboard and the page's clock.

#include "src/screens/wizard/frame/wizard_shell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/component.h"
#include "framework/context.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "framework/testing/scripted_page.h"
#include "src/library/library_state.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_json.h"
#include "src/record/character_store.h"
#include "src/screens/wizard/frame/auto_save.h"
#include "src/screens/wizard/frame/save_failure.h"
#include "src/screens/wizard/frame/wizard_steps.h"
#include "src/screens/wizard/step4/customization_figures.h"
#include "src/ui_state/ui_state.h"
#include "tests/ui/screens/wizard/frame/shipped_game_data.h"

namespace mg::ui {
namespace {

using S = WizardStep;

// The one shared catalogue object from the fixture.
SharedGameData shipped() { return testing_fixture::shipped_game_data(); }

// A fixed id and fixed metadata, so the saved record and summary can be compared with literal
// values.
CharacterState opened_character() {
  CharacterState character;
  character.id = *parse_uuid("5b0f3c1e-8d2a-4f6b-9c7e-1a2b3c4d5e6f");
  character.meta.name = "Kestrel";
  character.meta.metatype = MetatypeId::Elf;
  character.meta.archetype = "Face";
  return character;
}

// The wizard while the step is not Home, as the screen switch shows it, with fields beside it
// that keys can be typed into: three that take text and two that do not.
struct Shown {
  // The catalogue given to the provider; a null one stands for an unloaded catalogue.
  SharedGameData catalogue;
  // The defaulted comparison compares the shared pointers, so two Shown are equal only when they
  // hold the same catalogue object.
  bool operator==(const Shown&) const = default;
};

VNode WizardWhileOpen(const Shown& shown) {
  const auto ui = use_store(ui_store());
  VNode screen = ui->current_step == S::Home ? h("p", {class_name("library")}, "library")
                                             : component(WizardShell);
  return h("div", {},
           {h("input", {id("elsewhere")}), h("input", {id("search"), type("search")}),
            h("textarea", {id("notes")}), h("input", {id("box"), type("checkbox")}),
            h("select", {id("choice")}),
            provide(game_data_context(), shown.catalogue, {std::move(screen)})});
}

class WizardShellTest : public testing::Test {
 protected:
  // The stores are process-wide, so each test sets them fresh. The page clock is fixed so the
  // summary's last_modified is known.
  void SetUp() override {
    set_page(page_);
    library_store().clear_action_errors();
    save_failure_store().replace("");
    // This value is the last_modified the save summary is expected to carry.
    page_.set_now("2026-03-01T12:00:00.000Z");
    character_store().replace_character(opened_character());
    // Every test starts on step 1 with the opened character in the store.
    go_to_step(S::Step1RoleHistory);
  }
  void TearDown() override {
    // The wizard is unmounted first, so no shell reacts to the store resets below.
    renderer_.unmount();
    // No save of one test outlives it: the count of unanswered saves ends with it.
    while (page_.answer(nullptr)) {
    }
    // Returns the stores to their empty state for the next test.
    go_to_step(S::Home);
    character_store().replace_character(CharacterState{});
    library_store().clear_action_errors();
    save_failure_store().replace("");
  }

  // Defaults to the shared catalogue; pass nullptr to open without one.
  void open(SharedGameData catalogue = shipped()) {
    renderer_.render(dom_.body(), component(WizardWhileOpen, Shown{std::move(catalogue)}));
  }
  // Column i gets the rank whose value is i, in the order metatype, attributes, skills,
  // magic/resonance, resources. 5 fills every column and 4 leaves resources unset.
  static void assign_priorities(int how_many) {
    const PriorityColumn columns[] = {PriorityColumn::Metatype, PriorityColumn::Attributes,
                                      PriorityColumn::Skills, PriorityColumn::MagicResonance,
                                      PriorityColumn::Resources};
    for (int i = 0; i < how_many; ++i) {
      // Goes through the store's own action, so a mounted wizard sees the change as it would from
      // a page.
      character_store().select_priority(columns[i], static_cast<PriorityRank>(i));
    }
  }
  // Read from the ui store, not the DOM, so it shows the step a move actually set.
  static S step() { return ui_store().value().current_step; }
  bool wizard_shown() const { return !dom_.by_class("wizard-layout").empty(); }
  NodeId button(const std::string& text) const {
    for (NodeId b : dom_.by_tag("button")) {
      if (dom_.text_content(b) == text) return b;
    }
    return kNoNode;
  }
  // step_index is 0 for Home and 1 to 6 for the wizard steps, so subtracting one gives the entry's
  // position in the stepper. For Home the unsigned subtraction wraps, and at() throws rather than
  // reading out of range.
  NodeId stepper_entry(S entry) const {
    return dom_.by_class("stepper-step").at(step_index(entry) - 1u);
  }
  // Counts host calls. Every host call these tests see is a save.
  std::size_t saves() const { return page_.host_calls().size(); }
  // The failure lines the wizard shows, in document order.
  std::vector<std::string> failures_told() const {
    std::vector<std::string> told;
    // Collects every action-error line in the DOM, so the rail and any other place that tells a
    // failure are both counted.
    for (NodeId line : dom_.by_class("action-error")) told.push_back(dom_.text_content(line));
    return told;
  }
  std::string saved_name(std::size_t call) const {
    // Reads the name from the record sent with the given call, counted from zero. at() throws when
    // the call or a key is missing.
    return page_.host_calls().at(call).args.at("character").at("meta").at("name");
  }

  ScriptedPage page_;
  MemoryDom dom_;
  Renderer renderer_{dom_};
};

// The rail follows store changes made after opening. Clearing the name turns the dossier to
// "Unnamed", and a step change moves the active and completed marks.
TEST_F(WizardShellTest, ShowsTheStoresStepAndNameAndFollowsThem) {
  open();
  EXPECT_EQ(dom_.text_content(dom_.by_class("rail-dossier").front()), "Dossier: Kestrel");
  EXPECT_EQ(dom_.attribute(stepper_entry(S::Step1RoleHistory), "class"), "stepper-step active");

  character_store().set_name("");
  go_to_step(S::Step4Customization);
  EXPECT_EQ(dom_.text_content(dom_.by_class("rail-dossier").front()), "Dossier: Unnamed");
  EXPECT_EQ(dom_.attribute(stepper_entry(S::Step4Customization), "class"), "stepper-step active");
  EXPECT_EQ(dom_.attribute(stepper_entry(S::Step1RoleHistory), "class"), "stepper-step completed");
}

// Each step's page must render exactly one h2 that begins with the row's title. The current
// entry's text is the ">" indicator followed by the step label.
TEST_F(WizardShellTest, OpensEachStepsPageUnderItsTitleAndMarksItsStepperEntry) {
  open();
  for (const WizardStepRow& row : wizard_steps()) {
    go_to_step(row.step);
    const auto titles = dom_.by_tag("h2");
    ASSERT_EQ(titles.size(), 1u) << row.title;
    // A page may follow its title with a figure of its own, as "CUSTOMIZATION (50 karma)".
    EXPECT_TRUE(dom_.text_content(titles.front()).starts_with(row.title))
        << dom_.text_content(titles.front());
    EXPECT_EQ(dom_.text_content(stepper_entry(row.step)), ">" + step_label(row.step));
  }
}

// Each control writes the ui store. The stepper can jump straight to step 6, which has no Next,
// and the library button leaves the wizard.
TEST_F(WizardShellTest, TheControlsMoveTheUiStore) {
  assign_priorities(5);
  open();
  dom_.click(button("Next"));
  EXPECT_EQ(step(), S::Step2Priorities);
  dom_.click(button("Next"));
  EXPECT_EQ(step(), S::Step3Qualities);
  dom_.click(button("Back"));
  EXPECT_EQ(step(), S::Step2Priorities);
  dom_.click(stepper_entry(S::Step6Finishing));
  EXPECT_EQ(step(), S::Step6Finishing);
  EXPECT_EQ(button("Next"), kNoNode);
  dom_.click(button("Back to Library"));
  EXPECT_EQ(step(), S::Home);
  EXPECT_FALSE(wizard_shown());
}

// Four priorities put one block on step 2. A disabled attribute is present with an empty value,
// and neither the click nor ArrowRight moves.
TEST_F(WizardShellTest, FourPrioritiesHoldStepTwoButTheStepperStillJumpsPast) {
  assign_priorities(4);
  go_to_step(S::Step2Priorities);
  open();
  EXPECT_EQ(dom_.attribute(button("Next"), "disabled"), "");
  ASSERT_EQ(dom_.by_class("block-issue").size(), 1u);
  EXPECT_EQ(dom_.text_content(dom_.by_class("block-issue").front()),
            "Assign all 5 priorities before continuing.");
  dom_.click(button("Next"));
  dom_.key_down(kNoNode, "ArrowRight");
  EXPECT_EQ(step(), S::Step2Priorities);

  // The stepper is not held by the block: it jumps to step 3, and step 2 then shows as completed
  // with the "*" indicator.
  dom_.click(stepper_entry(S::Step3Qualities));
  EXPECT_EQ(step(), S::Step3Qualities);
  EXPECT_EQ(dom_.attribute(stepper_entry(S::Step2Priorities), "class"), "stepper-step completed");
  EXPECT_EQ(dom_.text_content(stepper_entry(S::Step2Priorities)), "*2  PRIORITIES");

  // The fifth priority clears the block at once.
  go_to_step(S::Step2Priorities);
  // Selecting all five again fills resources. Without a move, the block list goes, Next is enabled
  // and ArrowRight moves on.
  assign_priorities(5);
  EXPECT_TRUE(dom_.by_class("block-issues").empty());
  EXPECT_EQ(dom_.attribute(button("Next"), "disabled"), std::nullopt);
  dom_.key_down(kNoNode, "ArrowRight");
  EXPECT_EQ(step(), S::Step3Qualities);
}

// ArrowLeft on the first step and ArrowRight on the last leave the step unchanged. Keys match
// exactly: "arrowright", "Enter" and "Esc" do nothing, and only "Escape" goes Home.
TEST_F(WizardShellTest, TheThreeKeysMoveAsTheButtonsDoAndOthersAreIgnored) {
  assign_priorities(5);
  struct Case {
    S from;
    const char* key;
    S to;
  };
  const Case cases[] = {
      {S::Step1RoleHistory, "ArrowLeft", S::Step1RoleHistory},
      {S::Step1RoleHistory, "ArrowRight", S::Step2Priorities},
      {S::Step3Qualities, "ArrowLeft", S::Step2Priorities},
      {S::Step5Gear, "ArrowRight", S::Step6Finishing},
      {S::Step6Finishing, "ArrowRight", S::Step6Finishing},
      {S::Step4Customization, "arrowright", S::Step4Customization},
      {S::Step4Customization, "Enter", S::Step4Customization},
      {S::Step4Customization, "Esc", S::Step4Customization},
      {S::Step4Customization, "Escape", S::Home},
  };
  // One mount serves every case, since go_to_step alone changes the step under the same listener.
  open();
  for (const Case& c : cases) {
    go_to_step(c.from);
    dom_.key_down(kNoNode, c.key);
    EXPECT_EQ(step(), c.to) << step_label(c.from) << " " << c.key;
  }
}

// In a field that takes text the arrows move no step. In the checkbox and the select they move as
// elsewhere, and Escape leaves even from the textarea.
TEST_F(WizardShellTest, ArrowsInAFieldThatTakesTextMoveOnlyTheCaretAndEscapeLeavesFromAnywhere) {
  assign_priorities(5);
  struct Case {
    const char* focus;  // the id of the element the key is typed in
    const char* key;
    S to;
  };
  const Case cases[] = {
      {"elsewhere", "ArrowRight", S::Step3Qualities},  // an input without a type takes text
      {"elsewhere", "ArrowLeft", S::Step3Qualities},  {"search", "ArrowRight", S::Step3Qualities},
      {"notes", "ArrowLeft", S::Step3Qualities},      {"box", "ArrowRight", S::Step4Customization},
      {"choice", "ArrowLeft", S::Step2Priorities},    {"notes", "Escape", S::Home},
  };
  for (const Case& c : cases) {
    go_to_step(S::Step3Qualities);
    // Opened afresh for each case and unmounted after it, so each key lands on a newly mounted
    // wizard at step 3.
    open();
    // Sends the key with the field's node as the target, as if typed while it has focus.
    dom_.key_down(dom_.by_id(c.focus), c.key);
    EXPECT_EQ(step(), c.to) << c.focus << " " << c.key;
    renderer_.unmount();
  }
}

// The key listener sits on the document while the wizard is shown and is gone once Escape has
// taken the page Home.
TEST_F(WizardShellTest, TheKeyListenerGoesWithTheWizard) {
  open();
  EXPECT_TRUE(dom_.listening_on_document(EventType::KeyDown));
  dom_.key_down(dom_.by_id("elsewhere"), "Escape");
  EXPECT_EQ(step(), S::Home);
  EXPECT_FALSE(wizard_shown());
  EXPECT_FALSE(dom_.listening_on_document(EventType::KeyDown));
}

// With a null catalogue step 2 lists no block and enables Next, even though no priorities are
// assigned, and ArrowRight moves on.
TEST_F(WizardShellTest, WithoutACatalogueNothingBlocks) {
  go_to_step(S::Step2Priorities);
  open(nullptr);
  EXPECT_TRUE(dom_.by_class("block-issues").empty());
  EXPECT_EQ(dom_.attribute(button("Next"), "disabled"), std::nullopt);
  dom_.key_down(kNoNode, "ArrowRight");
  EXPECT_EQ(step(), S::Step3Qualities);
}

// Opening starts a 500 ms wait: nothing is sent at 499 ms and one save is sent at 500 ms. The
// summary carries the record's id, name, metatype, archetype and the page clock's time. No further
// save follows without a change.
TEST_F(WizardShellTest, OpeningSavesTheRecordOnceAfterHalfASecond) {
  open();
  page_.advance(499);
  EXPECT_EQ(saves(), 0u);
  page_.advance(1);
  ASSERT_EQ(saves(), 1u);
  const auto& call = page_.host_calls().front();
  EXPECT_EQ(call.command, "save_character");
  EXPECT_EQ(call.args.at("character"), nlohmann::json(write_character(opened_character())));
  EXPECT_EQ(call.args.at("summary"), nlohmann::json::parse(R"({
    "id": "5b0f3c1e-8d2a-4f6b-9c7e-1a2b3c4d5e6f", "name": "Kestrel", "metatype": "Elf",
    "archetype": "Face", "last_modified": "2026-03-01T12:00:00.000Z", "file_path": ""})"));
  page_.advance(5000);
  EXPECT_EQ(saves(), 1u);
}

// Each change restarts the wait. The names are set at 200, 400 and 600 ms, so the save is due at
// 1100 ms and carries only the last name.
TEST_F(WizardShellTest, ThreeChangesTwoHundredMillisecondsApartGiveOneSaveAfterTheThird) {
  open();
  for (const char* name : {"K", "Ke", "Kes"}) {
    page_.advance(200);
    character_store().set_name(name);
  }
  page_.advance(499);
  EXPECT_EQ(saves(), 0u);
  page_.advance(1);
  ASSERT_EQ(saves(), 1u);
  EXPECT_EQ(saved_name(0), "Kes");
  page_.advance(5000);
  EXPECT_EQ(saves(), 1u);
}

// Moves change only the ui store. The save timed from opening still fires at 500 ms, not 500 ms
// after a move, and later moves add none.
TEST_F(WizardShellTest, MovingBetweenStepsNeitherSavesNorPostponesTheSave) {
  assign_priorities(5);
  open();
  page_.advance(300);
  dom_.click(button("Next"));
  dom_.key_down(kNoNode, "ArrowRight");
  page_.advance(200);
  ASSERT_EQ(saves(), 1u);
  dom_.click(stepper_entry(S::Step3Qualities));  // the current entry
  dom_.click(stepper_entry(S::Step1RoleHistory));
  page_.advance(5000);
  EXPECT_EQ(saves(), 1u);
  EXPECT_EQ(step(), S::Step1RoleHistory);
}

// A rejected save adds an "auto-save failed" warning and one rail line with the prefixed message.
// The next change sends again and a new failure replaces the line. A save answered with success
// clears it, while the edit stays in the store and the warning count does not grow.
TEST_F(WizardShellTest, AFailedSaveWarnsAndIsToldInTheRailUntilASaveSucceeds) {
  open();
  page_.advance(500);
  ASSERT_TRUE(failures_told().empty());
  // reject answers the oldest unanswered call and returns false when none is waiting.
  ASSERT_TRUE(page_.reject("No space left on device (os error 28)"));
  EXPECT_EQ(failures_told(), std::vector<std::string>{
                                 "The character could not be saved: No space left on device (os "
                                 "error 28)"});
  const NodeId rail = dom_.by_class("wizard-rail").front();
  EXPECT_EQ(dom_.parent(dom_.by_class("action-error").front()), rail)
      << "told in the rail, where it moves no control of the page";
  character_store().set_name("Vane");
  page_.advance(500);
  ASSERT_EQ(saves(), 2u) << "the next change tries again";
  ASSERT_TRUE(page_.reject("Permission denied (os error 13)"));
  EXPECT_EQ(page_.warnings(),
            (std::vector<std::string>{"auto-save failed: No space left on device (os error 28)",
                                      "auto-save failed: Permission denied (os error 13)"}));
  EXPECT_EQ(failures_told(), std::vector<std::string>{
                                 "The character could not be saved: Permission denied (os error "
                                 "13)"});
  character_store().set_name("Vane2");
  page_.advance(500);
  ASSERT_TRUE(page_.answer(nullptr));
  EXPECT_TRUE(failures_told().empty()) << "a save that succeeds clears the line";
  EXPECT_EQ(page_.warnings().size(), 2u);
  EXPECT_EQ(character_store().value().meta.name, "Vane2") << "the edit stays in the page";
  EXPECT_EQ(saved_name(2), "Vane2");
  EXPECT_EQ(step(), S::Step1RoleHistory);
  EXPECT_EQ(saves(), 3u);
}

// Leaving after a failure sends the failed edit again at once, with no new change. When that save
// fails too, the message goes to the save failure store for the library screen to tell.
TEST_F(WizardShellTest, LeavingAfterAFailedSaveSendsTheEditAgain) {
  open();
  character_store().set_name("unsaved");
  page_.advance(500);
  ASSERT_TRUE(page_.reject("Read-only file system (os error 30)"));
  dom_.click(button("Back to Library"));
  ASSERT_EQ(saves(), 2u);
  EXPECT_EQ(saved_name(1), "unsaved");
  ASSERT_TRUE(page_.reject("Read-only file system (os error 30)"));
  EXPECT_EQ(save_failure_store().value(),
            "The character could not be saved: Read-only file system (os error 30)")
      << "the library screen tells it";
}

// The saved record's karma spent is the store's total less the remaining karma that
// customization_figures reports. The store's own spent stays 0.
TEST_F(WizardShellTest, TheSaveRecordsTheKarmaSpentAsTheCustomizationStepCountsIt) {
  assign_priorities(5);  // Attributes at B, Skills at C
  // Thirty attribute raises and forty skill raises go past the priority allowances, so karma is
  // spent.
  for (int i = 0; i < 30; ++i) character_store().raise_attribute(CoreAttribute::Body);
  for (int i = 0; i < 40; ++i) character_store().raise_skill(ActiveSkill::Athletics);
  character_store().increase_karma_to_nuyen();
  const CustomizationFigures bar =
      customization_figures(character_store().value(), shipped().get());
  const std::int64_t spent = character_store().value().karma.total - bar.karma_remaining;
  ASSERT_GT(spent, 1) << "points beyond the allowances are priced";
  open();
  page_.advance(500);
  ASSERT_EQ(saves(), 1u);
  EXPECT_EQ(page_.host_calls().front().args.at("character").at("karma").at("spent"), spent);
  EXPECT_EQ(character_store().value().karma.spent, 0) << "the page's record is not rewritten";
}

// Each way of leaving, with a change 100 ms into its wait, sends that change at once. The wait's
// timer must not save it a second time afterward.
TEST_F(WizardShellTest, LeavingSendsAWaitingSaveAtOnceInsteadOfDroppingIt) {
  struct Case {
    const char* how;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"Back to Library", [this] { dom_.click(button("Back to Library")); }},
      {"Escape in a text field", [this] { dom_.key_down(dom_.by_id("elsewhere"), "Escape"); }},
      {"a step page's own move home", [] { go_to_step(S::Home); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Each case returns to step 1 and mounts again, because the one before left the wizard.
    go_to_step(S::Step1RoleHistory);
    open();
    page_.advance(500);
    const std::size_t before = saves();
    character_store().set_name(std::string("left by ") + c.how);
    page_.advance(100);
    c.leave();
    ASSERT_FALSE(wizard_shown());
    ASSERT_EQ(saves(), before + 1);
    EXPECT_EQ(saved_name(before), std::string("left by ") + c.how);
    page_.advance(5000);
    EXPECT_EQ(saves(), before + 1) << "the cancelled timer saved again";
  }
}

// A save already sent covers the record, so leaving by Escape sends nothing more.
TEST_F(WizardShellTest, LeavingWithNothingNewSendsNothing) {
  open();
  page_.advance(500);
  dom_.key_down(kNoNode, "Escape");
  page_.advance(5000);
  EXPECT_EQ(saves(), 1u);
}

TEST_F(WizardShellTest, AChangeMadeInTheEventThatLeavesIsSavedToo) {
  open();
  page_.advance(500);
  // The change and the move Home are applied in one batch, so the wizard is gone before it renders
  // the change. The change must still be sent.
  renderer_.batch([] {
    character_store().set_name("last word");
    go_to_step(S::Home);
  });
  ASSERT_FALSE(wizard_shown());
  ASSERT_EQ(saves(), 2u);
  EXPECT_EQ(saved_name(1), "last word");
}

// flush_open_character sends nothing when no wizard is open or nothing new waits. Otherwise it
// sends the waiting change once, and that change is neither sent again by the timer nor on
// leaving.
TEST_F(WizardShellTest, TheWindowsClosingSendsAWaitingSaveOnceAndNothingWhenNoneWaits) {
  flush_open_character();
  EXPECT_EQ(saves(), 0u) << "no wizard is open";
  open();
  page_.advance(500);
  ASSERT_EQ(saves(), 1u);
  flush_open_character();
  EXPECT_EQ(saves(), 1u) << "nothing new to save";

  character_store().set_name("closed at once");
  page_.advance(200);
  flush_open_character();
  ASSERT_EQ(saves(), 2u);
  EXPECT_EQ(saved_name(1), "closed at once");
  flush_open_character();
  page_.advance(5000);
  dom_.click(button("Back to Library"));
  EXPECT_EQ(saves(), 2u) << "the flushed save is not sent again";
}

// The wizard is gone before the rejection arrives, yet the failure is still warned.
TEST_F(WizardShellTest, ASaveAnsweredAfterLeavingStillWarns) {
  open();
  page_.advance(500);
  dom_.key_down(kNoNode, "Escape");
  ASSERT_TRUE(page_.reject("Permission denied (os error 13)"));
  EXPECT_EQ(page_.warnings(),
            (std::vector<std::string>{"auto-save failed: Permission denied (os error 13)"}));
}

}  // namespace
}  // namespace mg::ui
