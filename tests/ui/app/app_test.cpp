// The root frame and the screen switch by the UI store.

#include "src/app/app.h"

#include <gtest/gtest.h>

#include "framework/component.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "framework/testing/scripted_page.h"
#include "src/library/library_state.h"
#include "src/screens/wizard/frame/wizard_steps.h"
#include "src/ui_state/ui_state.h"
#include "tests/ui/loader/shipped_files.h"

namespace mg::ui {
namespace {

// These are the catalogue files that Root fetches on mount. Until all five are answered, only the
// loading text shows.
constexpr const char* kDataFiles[] = {"/assets/data/priorities.json", "/assets/data/metatypes.json",
                                      "/assets/data/skills.json", "/assets/data/qualities.json",
                                      "/assets/data/gear.json"};

// Mounts Root into an in-memory DOM over a scripted page. SetUp and TearDown reset the shared UI
// step and library summaries, so no test sees another's state.
class RootFrame : public testing::Test {
 protected:
  void SetUp() override {
    go_to_step(WizardStep::Home);
    library_store().set_summaries({});
    // Host calls and fetches made by the UI go through this scripted page, which records them
    // until the test answers them.
    set_page(page);
  }
  void start() {
    renderer.render(dom.body(), component(Root));
    // Render first and respond afterwards, because mounting is what queues the fetches.
    load_catalogue();
  }
  void load_catalogue() {
    // respond fails the assertion when no fetch for that URL is waiting.
    for (const char* url : kDataFiles) ASSERT_TRUE(page.respond(url, shipped_file(url))) << url;
  }
  void TearDown() override {
    // Unmounting comes first. The loop then answers every pending host call with null until none
    // remain.
    renderer.unmount();
    // No host call outlives its test: the library's listing and saves end with it.
    while (page.answer(nullptr)) {
    }
    library_store().set_summaries({});
    go_to_step(WizardStep::Home);
  }
  std::vector<std::string> host_commands() const {
    std::vector<std::string> commands;
    for (const auto& call : page.host_calls()) commands.push_back(call.command);
    return commands;
  }
  std::vector<std::string> card_names() const {
    std::vector<std::string> names;
    for (NodeId name : dom.by_class("character-name")) names.push_back(dom.text_content(name));
    return names;
  }
  // Names the single child of game-container: HomeScreen, WizardShell followed by the active
  // step's label, the placeholder attribute, or "?". Any count other than one returns a message,
  // so the failure shows what was found.
  std::string screen() const {
    const auto shown = dom.children(dom.by_class("game-container").front());
    if (shown.size() != 1) return "expected one screen, found " + std::to_string(shown.size());
    if (dom.attribute(shown.front(), "class") == "home-screen") return "HomeScreen";
    if (dom.attribute(shown.front(), "class") == "wizard-layout")
      return "WizardShell " + wizard_step();
    return dom.attribute(shown.front(), "data-placeholder").value_or("?");
  }
  // The label of the wizard's active stepper entry.
  std::string wizard_step() const {
    // Only an entry whose class is exactly "stepper-step active" counts. Its labels are found by
    // parent, and several would be concatenated.
    std::string labels;
    for (NodeId entry : dom.by_class("stepper-step")) {
      if (dom.attribute(entry, "class") != "stepper-step active") continue;
      for (NodeId label : dom.by_class("step-label")) {
        if (dom.parent(label) == entry) labels += dom.text_content(label);
      }
    }
    return labels;
  }
  ScriptedPage page;
  MemoryDom dom;
  Renderer renderer{dom};
};

TEST_F(RootFrame, EmptiesTheBodyAndMountsTheFrame) {
  // The script element and text put into the body before mounting show that Root replaces whatever
  // the body held.
  const NodeId script = dom.create_element("script");
  dom.insert_before(dom.body(), script, kNoNode);
  dom.insert_before(dom.body(), dom.create_text("left over"), kNoNode);

  start();

  const std::string html = dom.html();
  const std::string frame =
      "<body><div id=\"app-wrap\"><div class=\"crt-sweep\"></div>"
      "<div class=\"game-container\"><div class=\"home-screen\">";
  // Only the start and end of the HTML are fixed, so the home screen's inner content may vary.
  EXPECT_EQ(html.substr(0, frame.size()), frame);
  EXPECT_TRUE(html.ends_with("</div></div></div></body>")) << html;
  EXPECT_EQ(dom.children(dom.body()).size(), 1u);
  EXPECT_EQ(screen(), "HomeScreen");
}

TEST_F(RootFrame, ShowsNeitherScreenWhileTheCatalogueLoads) {
  // No fetch is answered here, so Root stays in its loading state. Even a wizard step shows only
  // the loading text.
  renderer.render(dom.body(), component(Root));
  go_to_step(WizardStep::Step2Priorities);
  EXPECT_EQ(
      dom.html(dom.by_class("game-container").front()),
      "<div class=\"game-container\"><div class=\"loading\">Loading game data...</div></div>");
  // The step returns to Home before the catalogue arrives, so the check after loading expects the
  // home screen.
  go_to_step(WizardStep::Home);
  for (const char* url : kDataFiles) ASSERT_TRUE(page.respond(url, shipped_file(url)));
  EXPECT_EQ(screen(), "HomeScreen");
}

TEST_F(RootFrame, ShowsTheWizardForEveryStepButHome) {
  start();
  for (const WizardStepRow& row : wizard_steps()) {
    go_to_step(row.step);
    EXPECT_EQ(screen(), "WizardShell " + step_label(row.step)) << row.title;
  }
  go_to_step(WizardStep::Home);
  EXPECT_EQ(screen(), "HomeScreen");
}

TEST_F(RootFrame, AStepChangeKeepsTheWizardAndHomeReplacesIt) {
  start();
  go_to_step(WizardStep::Step2Priorities);
  // The wizard's node is kept. The same node after a step change shows that the wizard stayed
  // mounted, while going Home and back builds a new one.
  const NodeId wizard = dom.children(dom.by_class("game-container").front()).front();
  go_to_step(WizardStep::Step5Gear);
  EXPECT_EQ(dom.children(dom.by_class("game-container").front()).front(), wizard);
  go_to_step(WizardStep::Home);
  go_to_step(WizardStep::Step1RoleHistory);
  EXPECT_NE(dom.children(dom.by_class("game-container").front()).front(), wizard);
}

// Builds a host listing whose ids differ only in their last digit. The second name, for example,
// gets an id ending in 2.
nlohmann::json listing(std::initializer_list<const char*> names) {
  nlohmann::json entries = nlohmann::json::array();
  int number = 0;
  for (const char* name : names) {
    entries.push_back({{"id", "00000000-0000-4000-8000-00000000000" + std::to_string(++number)},
                       {"name", name},
                       {"metatype", "Elf"},
                       {"archetype", "Face"},
                       {"last_modified", "2026-12-01T10:00:00.000Z"},
                       {"file_path", ""}});
  }
  return entries;
}

// Which of the first listing and the catalogue arrives first.
class FirstListing : public RootFrame, public testing::WithParamInterface<bool> {};

TEST_P(FirstListing, IsSentWithTheCatalogueRequestsAndShownWhicheverArrivesFirst) {
  const bool listing_first = GetParam();
  renderer.render(dom.body(), component(Root));
  // The listing request goes out at mount with no arguments, alongside all five catalogue fetches,
  // before either kind is answered.
  EXPECT_EQ(host_commands(), std::vector<std::string>{"list_characters"});
  EXPECT_TRUE(page.host_calls().front().args.is_null());
  EXPECT_EQ(page.waiting_fetches().size(), std::size(kDataFiles));

  // When the listing arrives first, it is held: no cards show until the catalogue has loaded.
  if (listing_first) {
    ASSERT_TRUE(page.answer(listing({"Zed", "Kes"})));
    EXPECT_TRUE(dom.by_class("character-card").empty()) << "no screen before the catalogue";
    EXPECT_EQ(dom.text_content(dom.by_class("loading").front()), "Loading game data...");
    load_catalogue();
  } else {
    load_catalogue();
    EXPECT_EQ(screen(), "HomeScreen");
    EXPECT_TRUE(card_names().empty());
    ASSERT_TRUE(page.answer(listing({"Zed", "Kes"})));
  }
  EXPECT_EQ(card_names(), (std::vector<std::string>{"Zed", "Kes"}));
  EXPECT_EQ(page.host_calls().size(), 1u) << "the first visit lists once";

  // Every later visit lists anew, once the wizard's save on leaving is answered.
  go_to_step(WizardStep::Step1RoleHistory);
  go_to_step(WizardStep::Home);
  // Leaving the wizard for Home first sends save_character. The new listing is requested only
  // after that save is answered.
  EXPECT_EQ(host_commands(), (std::vector<std::string>{"list_characters", "save_character"}));
  ASSERT_TRUE(page.answer(nullptr));
  EXPECT_EQ(host_commands(),
            (std::vector<std::string>{"list_characters", "save_character", "list_characters"}));
  ASSERT_TRUE(page.answer(listing({"Kes"})));
  EXPECT_EQ(card_names(), std::vector<std::string>{"Kes"});
}

// The two instances are named ListingFirst and CatalogueFirst after their parameter.
INSTANTIATE_TEST_SUITE_P(ArrivalOrder, FirstListing, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "ListingFirst" : "CatalogueFirst");
                         });

// One refused fetch replaces the whole screen with an error naming its URL and the refusal text.
// The listing answered before it shows no cards, and no further host call is made.
TEST_F(RootFrame, AFailedCatalogueShowsOnlyItsErrorWhateverTheListingAnswered) {
  renderer.render(dom.body(), component(Root));
  ASSERT_TRUE(page.answer(listing({"Zed"})));
  for (const char* url : kDataFiles) {
    if (std::string(url) == "/assets/data/skills.json") {
      ASSERT_TRUE(page.refuse(url, "TypeError: Load failed"));
    } else {
      ASSERT_TRUE(page.respond(url, shipped_file(url)));
    }
  }
  EXPECT_EQ(dom.html(dom.by_class("game-container").front()),
            "<div class=\"game-container\"><div class=\"error\">Failed to load game data: fetch "
            "/assets/data/skills.json: TypeError: Load failed</div></div>");
  EXPECT_EQ(page.host_calls().size(), 1u);
}

// This test runs without the fixture, so it resets the step itself. Moving to the current step
// notifies no subscriber, while a real change notifies once.
TEST(UiStore, NotifiesNobodyWhenTheStepIsAlreadyCurrent) {
  go_to_step(WizardStep::Home);
  int notified = 0;
  auto subscription = ui_store().subscribe([&] { ++notified; });
  go_to_step(WizardStep::Home);
  EXPECT_EQ(notified, 0);
  go_to_step(WizardStep::Step3Qualities);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(ui_store().value().current_step, WizardStep::Step3Qualities);
  go_to_step(WizardStep::Home);
}

}  // namespace
}  // namespace mg::ui
