/*
 * Mounts GameDataProvider around two consumer components in a MemoryDom and answers the five
 * catalogue fetches through a ScriptedPage. The tests check that the loading line stays until
 * every file has settled, and that the consumers then see one shared GameData. They also check
 * that a failure is shown as escaped text and never retried, that answers after unmount render
 * nothing, and how a load started by load_game_data_ahead is taken by the provider. SetUp installs
 * page_ before any mount, so the provider's fetches wait there.
 */
#include "src/loader/game_data_provider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "framework/testing/scripted_page.h"
#include "shipped_files.h"
#include "src/loader/game_data_ahead.h"
#include "src/loader/load_game_data.h"

namespace mg::ui {
namespace {

// Shows what a screen below the provider sees of the catalogue.
struct SeenCatalogues {
  // Each consumer render appends the instance it saw, so an empty list means the provider never
  // rendered its children.
  std::vector<const GameData*> seen;
};

struct ConsumerProps {
  SeenCatalogues* record;
  bool operator==(const ConsumerProps&) const = default;
};

// Shows the skill count of the shared catalogue, or "no catalogue" when use_game_data yields an
// empty SharedGameData.
VNode consumer(const ConsumerProps& props) {
  const SharedGameData data = use_game_data();
  props.record->seen.push_back(data.get());
  return h("p", {class_name("screen")},
           data ? std::to_string(data->skills.skills.size()) + " skills" : "no catalogue");
}

class GameDataProviderTest : public ::testing::Test {
 protected:
  void SetUp() override { set_page(page_); }

  void mount() {
    renderer_.render(dom_.body(),
                     h("div", {class_name("game-container")},
                       {component(GameDataProvider,
                                  ProviderProps{{component(consumer, ConsumerProps{&seen_}),
                                                 component(consumer, ConsumerProps{&seen_})}})}));
  }

  // Answers with the real shipped file, which is where the 19 skills asserted below come from.
  void answer(const std::string& url) { page_.respond(url, shipped_file(url)); }

  // Every file answered, gear refused when `refuse_gear`.
  void answer_all(bool refuse_gear = false) {
    for (const char* url : {kPrioritiesUrl, kMetatypesUrl, kSkillsUrl, kQualitiesUrl}) answer(url);
    if (refuse_gear) {
      page_.refuse(kGearUrl, "TypeError: Failed to fetch");
    } else {
      answer(kGearUrl);
    }
  }

  std::string container_html() { return dom_.html(dom_.by_class("game-container").at(0)); }

  ScriptedPage page_;
  MemoryDom dom_;
  // Declared after dom_, so it is constructed after the DOM it renders into.
  Renderer renderer_{dom_};
  SeenCatalogues seen_;
};

TEST_F(GameDataProviderTest, ShowsTheLoadingLineUntilTheLastAnswerThenTheScreensDirectly) {
  mount();
  const std::string loading =
      "<div class=\"game-container\"><div class=\"loading\">Loading game data...</div></div>";
  EXPECT_EQ(container_html(), loading);
  // All five files are requested at the first render.
  EXPECT_EQ(page_.waiting_fetches().size(), 5u);
  // Four files answered in a scrambled order keep the loading line; metatypes, the fifth, releases
  // the screens.
  for (const char* url : {kGearUrl, kSkillsUrl, kPrioritiesUrl, kQualitiesUrl}) {
    answer(url);
    EXPECT_EQ(container_html(), loading) << url;
  }
  EXPECT_TRUE(seen_.seen.empty());
  answer(kMetatypesUrl);
  EXPECT_EQ(container_html(),
            "<div class=\"game-container\"><p class=\"screen\">19 skills</p>"
            "<p class=\"screen\">19 skills</p></div>");
  // Every consumer holds the one shared instance.
  ASSERT_EQ(seen_.seen.size(), 2u);
  EXPECT_NE(seen_.seen[0], nullptr);
  EXPECT_EQ(seen_.seen[0], seen_.seen[1]);
}

TEST_F(GameDataProviderTest, AFailureWaitsForTheOthersAndThenStaysForGood) {
  mount();
  // Priorities gets a body that does not parse, yet the loading line stays until gear, the fifth
  // file, settles too.
  page_.respond(kPrioritiesUrl, "<html><body>404 Not Found</body></html>");
  for (const char* url : {kMetatypesUrl, kSkillsUrl, kQualitiesUrl}) answer(url);
  EXPECT_EQ(dom_.by_class("loading").size(), 1u);
  // Gear is refused as well, but the error shown is the priorities parse failure.
  page_.refuse(kGearUrl, "TypeError: Failed to fetch");
  const std::string failed =
      "<div class=\"game-container\"><div class=\"error\">Failed to load game data: parse "
      "/assets/data/priorities.json: expected value at line 1 column 1</div></div>";
  EXPECT_EQ(container_html(), failed);
  EXPECT_TRUE(seen_.seen.empty());
  // No retry: nothing more is requested, and a later render keeps the error.
  EXPECT_TRUE(page_.waiting_fetches().empty());
  mount();
  EXPECT_EQ(container_html(), failed);
  EXPECT_TRUE(page_.waiting_fetches().empty());
}

TEST_F(GameDataProviderTest, TheErrorIsShownAsTextNeverAsMarkup) {
  mount();
  for (const char* url : {kPrioritiesUrl, kMetatypesUrl, kSkillsUrl, kQualitiesUrl}) answer(url);
  // The refusal text holds markup; it must reach the page as text, so no b element appears.
  page_.refuse(kGearUrl, "<b>bold</b>");
  const std::vector<NodeId> errors = dom_.by_class("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(dom_.text_content(errors[0]),
            "Failed to load game data: fetch /assets/data/gear.json: <b>bold</b>");
  EXPECT_TRUE(dom_.by_tag("b").empty());
}

TEST_F(GameDataProviderTest, ALateAnswerAfterUnmountIsHarmless) {
  mount();
  // Unmounted before any answer; the five answers that follow must not render a consumer.
  renderer_.unmount();
  for (const char* url : {kPrioritiesUrl, kMetatypesUrl, kSkillsUrl, kQualitiesUrl, kGearUrl}) {
    answer(url);
  }
  EXPECT_TRUE(seen_.seen.empty());
}

constexpr const char* kScreens =
    "<div class=\"game-container\"><p class=\"screen\">19 skills</p>"
    "<p class=\"screen\">19 skills</p></div>";
constexpr const char* kGearRefused =
    "<div class=\"game-container\"><div class=\"error\">Failed to load game data: fetch "
    "/assets/data/gear.json: TypeError: Failed to fetch</div></div>";

TEST_F(GameDataProviderTest, TakesTheLoadStartedAheadWhetherItSettledBeforeOrAfterTheMount) {
  struct Case {
    const char* name;
    bool settled_before_mount;
    bool refuse_gear;
    const char* shown;
  };
  for (const Case& c : {Case{"settled before", true, false, kScreens},
                        Case{"settled after", false, false, kScreens},
                        Case{"failed before", true, true, kGearRefused},
                        Case{"failed after", false, true, kGearRefused}}) {
    // Starts the five fetches before any provider exists.
    load_game_data_ahead(page_);
    EXPECT_EQ(page_.waiting_fetches().size(), 5u) << c.name;
    // In the "before" cases every file settles first, so the mount must show the result at once.
    if (c.settled_before_mount) answer_all(c.refuse_gear);
    mount();
    if (!c.settled_before_mount) {
      EXPECT_EQ(dom_.by_class("loading").size(), 1u) << c.name;
      // Still five, not ten: the provider joined the load already in flight instead of fetching
      // again.
      EXPECT_EQ(page_.waiting_fetches().size(), 5u) << c.name << ": the provider asked again";
      answer_all(c.refuse_gear);
    }
    EXPECT_EQ(container_html(), c.shown) << c.name;
    EXPECT_TRUE(page_.waiting_fetches().empty()) << c.name;
    // Each case starts its own ahead load and mounts a fresh provider.
    renderer_.unmount();
  }
}

TEST_F(GameDataProviderTest, ALoadAheadIsTakenOnceAndOnlyOnItsOwnPage) {
  ScriptedPage other;
  load_game_data_ahead(other);
  // The load ahead on the other page is ignored, so the provider requests all five files on page_.
  mount();
  EXPECT_EQ(page_.waiting_fetches().size(), 5u) << "the provider took another page's load";
  answer_all();
  EXPECT_EQ(container_html(), kScreens);

  // This ahead load settles fully before the next mount, which must show the screens from it.
  load_game_data_ahead(page_);
  answer_all();
  renderer_.unmount();
  mount();
  EXPECT_EQ(container_html(), kScreens);
  renderer_.unmount();
  // The ahead load was taken by the provider mounted before, so this one fetches for itself.
  mount();
  EXPECT_EQ(page_.waiting_fetches().size(), 5u) << "a second provider took the load again";
}

TEST(GameDataContext, IsAbsentWithoutTheProvider) {
  MemoryDom dom;
  Renderer renderer(dom);
  SeenCatalogues seen;
  // No provider sits above the consumer, so use_game_data has nothing to give.
  renderer.render(dom.body(), component(consumer, ConsumerProps{&seen}));
  EXPECT_EQ(dom.html(), "<body><p class=\"screen\">no catalogue</p></body>");
}

}  // namespace
}  // namespace mg::ui
