// The library screen and the wizard in the real window with the real host: what a user meets
// when leaving the wizard at once, closing the window right after an edit, and pressing a
// button twice, importing another version of a stored character, checked on screen and on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app_window_test.h"
#include "page_script.h"
#include "x_input.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;
using ScreensTest = AppWindowTest;

// How long the window waits for a page that gives no sign of life before it goes.
constexpr auto kStuckPageBound = 10s;

nlohmann::json read_json(const std::filesystem::path& path) {
  return nlohmann::json::parse(read_text_file(path), nullptr, false);
}

// Creates one character through the dialog and comes back to the library; answers its card's
// name once the listing shows it.
const std::string kCreateAndReturn = page_script(R"js(
  await newCharacter('Ash');
  press('Back to Library', await until(() => document.querySelector('.wizard-rail'), 'the wizard'));
  return (await until(() => document.querySelector('.character-name'), 'the card')).textContent;
)js");

// Opens the card's character in the wizard; answers when Open was pressed, as the page's saves
// stamp their entries.
const std::string kOpenStamped = page_script(R"js(
  const card = await until(() => document.querySelector('.character-card'), 'the card');
  const pressed = new Date().toISOString();
  press('Open', card);
  await until(() => document.querySelector('.step-content #char-name'), 'step 1');
  return pressed;
)js");

// Waits until the index's first entry was stamped at or after `since`, so that a save begun then
// has put its index in place. Both times are ISO 8601 in UTC, which compare as text.
bool wait_for_entry_stamped_since(const std::filesystem::path& index, const std::string& since) {
  return holds_within(kStepBound, [&] {
    const nlohmann::json entries = read_json(index);
    return entries.is_array() && !entries.empty() && entries[0].value("last_modified", "") >= since;
  });
}

TEST_F(ScreensTest, EveryRoundOfOpenEditLeaveShowsTheSavedNameOnTheCardAndInTheIndex) {
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  Inspector& page = *running->inspector;
  auto created = page.evaluate(kCreateAndReturn, kStepBound);
  ASSERT_TRUE(created.ok()) << created.error();

  constexpr int kRounds = 24;
  const auto index = [&] { return data_files("library.json"); };
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string name = "Ash " + std::to_string(round);
    const std::string archetype = "Face " + std::to_string(round);
    // Open, edit, and leave in the same moment: the change is still waiting for its timer.
    auto shown = page.evaluate(page_script(R"js(
      press('Open', await until(() => document.querySelector('.character-card'), 'the card'));
      const field = await until(() => document.querySelector('.step-content #char-name'), 'step 1');
      type(field, )js" + nlohmann::json(name).dump() +
                                           R"js();
      type(document.querySelector('#char-archetype'), )js" +
                                           nlohmann::json(archetype).dump() + R"js();
      press('Back to Library');
      await until(() => document.querySelector('.home-screen'), 'the library');
      // The card is drawn from this visit's one listing: a stale card stays stale, so waiting
      // for the edit to show cannot hide it.
      const shown = () => {
        const card = document.querySelector('.character-card');
        return card && { name: card.querySelector('.character-name').textContent,
                         meta: card.querySelector('.character-meta').textContent };
      };
      await until(() => shown()?.name === )js" +
                                           nlohmann::json(name).dump() + R"js(, 'the edit')
          .catch(() => {});
      return shown();
    )js"),
                               kStepBound);
    ASSERT_TRUE(shown.ok()) << shown.error();
    EXPECT_EQ(*shown, (nlohmann::json{{"name", name}, {"meta", "Human \u2014 " + archetype}}));
    ASSERT_EQ(index().size(), 1u);
    const nlohmann::json entries = read_json(index().front());
    ASSERT_TRUE(entries.is_array() && entries.size() == 1) << entries.dump();
    EXPECT_EQ(entries[0].value("name", ""), name);
    EXPECT_EQ(entries[0].value("archetype", ""), archetype);
  }
  running->x.request_close(running->window.id);
  EXPECT_EQ(running->app.wait_for_exit(kStepBound), 0) << read_text_file(dir_ / "stderr.txt");
}

TEST_F(ScreensTest, ClosingTheWindowRightAfterAnEditWritesTheEditFirst) {
  std::mt19937 random(std::random_device{}());
  const struct {
    const char* how;
    int delay_ms;
    void (XDisplay::*close)(XWindowId);
  } cases[] = {
      {"asked to close", 100, &XDisplay::request_close},
      {"asked to close", 250, &XDisplay::request_close},
      {"asked to close", 400, &XDisplay::request_close},
      {"destroyed from outside", 100, &XDisplay::destroy},
      {"destroyed from outside", 400, &XDisplay::destroy},
  };
  for (const auto& [how, delay_ms, close] : cases) {
    SCOPED_TRACE(std::string(how) + " " + std::to_string(delay_ms) + " ms after the edit");
    std::filesystem::remove_all(dir_ / "data");
    auto running = launch();
    ASSERT_TRUE(running.has_value());
    auto created = running->inspector->evaluate(kCreateAndReturn, kStepBound);
    ASSERT_TRUE(created.ok()) << created.error();
    const std::string name = "Closed " + std::to_string(random() % 100000);
    auto opened = running->inspector->evaluate(kOpenStamped, kStepBound);
    ASSERT_TRUE(opened.ok()) << opened.error();
    // Past the save of the opening, so that only the edit waits.
    const auto index = data_files("library.json");
    ASSERT_EQ(index.size(), 1u);
    ASSERT_TRUE(wait_for_entry_stamped_since(index.front(), opened->get<std::string>()))
        << "the opening's save never landed: " << read_text_file(index.front());
    auto edited = running->inspector->evaluate(
        page_script("type(document.querySelector('.step-content #char-name'), " +
                    nlohmann::json(name).dump() + "); return true;"),
        kStepBound);
    ASSERT_TRUE(edited.ok()) << edited.error();
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    (running->x.*close)(running->window.id);
    ASSERT_EQ(running->app.wait_for_exit(kStepBound), 0) << read_text_file(dir_ / "stderr.txt");

    const auto files = data_files(".mgchar");
    ASSERT_EQ(files.size(), 1u);
    const nlohmann::json stored = read_json(files.front());
    EXPECT_EQ(stored["meta"].value("name", ""), name) << stored.dump();
  }
}

TEST_F(ScreensTest, AFailedSaveIsToldInTheWizardAndGoesOnceASaveSucceeds) {
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  Inspector& page = *running->inspector;
  auto created = page.evaluate(kCreateAndReturn, kStepBound);
  ASSERT_TRUE(created.ok()) << created.error();
  const auto index = data_files("library.json");
  ASSERT_EQ(index.size(), 1u);
  const std::string good = read_text_file(index.front());
  auto opened = page.evaluate(kOpenStamped, kStepBound);
  ASSERT_TRUE(opened.ok()) << opened.error();
  // The opening saves the record once, half a second on; on a loaded machine it can land much
  // later, and landing after the index is spoiled below it would put a readable index back.
  ASSERT_TRUE(wait_for_entry_stamped_since(index.front(), opened->get<std::string>()))
      << "the opening's save never landed: " << read_text_file(index.front());
  // An index that cannot be read: every save is refused until it is mended. (The tests run as
  // root, for whom a file's mode bits change nothing.)
  std::ofstream(index.front(), std::ios::trunc) << "{ not json";

  // The line takes its room in the rail without moving the rail's controls.
  auto told = page.evaluate(page_script(R"js(
    const tops = () => [...document.querySelectorAll('.wizard-rail .stepper-step, .wizard-rail button')]
        .map((e) => Math.round(e.getBoundingClientRect().top));
    const before = tops();
    type(document.querySelector('.step-content #char-name'), 'Unsaved');
    const line = await until(() => document.querySelector('.wizard-rail .action-error'), 'the line');
    return { text: line.textContent, moved: JSON.stringify(tops()) !== JSON.stringify(before) };
  )js"),
                            kStepBound);
  ASSERT_TRUE(told.ok()) << told.error();
  EXPECT_TRUE(told->value("text", "").starts_with("The character could not be saved: "))
      << told->dump();
  EXPECT_EQ(told->value("moved", true), false) << "the rail's controls moved";
  EXPECT_EQ(read_text_file(index.front()), "{ not json") << "a refused save touches nothing";

  std::ofstream(index.front(), std::ios::trunc) << good;
  auto mended = page.evaluate(page_script(R"js(
    const field = document.querySelector('.step-content #char-name');
    type(field, 'Mended');
    await until(() => !document.querySelector('.wizard-rail .action-error'), 'the line to go');
    return field.value;
  )js"),
                              kStepBound);
  ASSERT_TRUE(mended.ok()) << mended.error();
  EXPECT_EQ(*mended, "Mended") << "the edit stayed in the page";
  const auto files = data_files(".mgchar");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(read_json(files.front())["meta"].value("name", ""), "Mended");
  EXPECT_EQ(read_json(index.front())[0].value("name", ""), "Mended");
  running->x.request_close(running->window.id);
  EXPECT_EQ(running->app.wait_for_exit(kStepBound), 0) << read_text_file(dir_ / "stderr.txt");
}

TEST_F(ScreensTest, ClosingTheWindowEndsWithinTheBoundWhenThePageIsStuck) {
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  Inspector& page = *running->inspector;
  // The page's event loop becomes busy for good, so it never answers the window's closing. The
  // call that starts the loop may itself go unanswered; the line the page writes as the loop
  // starts tells that it is stuck.
  ASSERT_TRUE(page.page_command("Console.enable", {}, kStepBound).ok());
  ASSERT_TRUE(
      page.evaluate("window.stick = () => { console.log('stuck'); for (;;) {} }, true", kStepBound)
          .ok());
  (void)page.page_command("Runtime.evaluate", {{"expression", "setTimeout(stick, 0)"}}, kStepBound);
  ASSERT_TRUE(page.console_said("stuck", kStepBound)) << "the page never stuck";

  const auto asked = std::chrono::steady_clock::now();
  running->x.request_close(running->window.id);
  // A machine under load may stretch the bound, never shorten it: only a hang fails here.
  EXPECT_EQ(running->app.wait_for_exit(kStepBound), 0) << read_text_file(dir_ / "stderr.txt");
  EXPECT_GE(std::chrono::steady_clock::now() - asked, kStuckPageBound)
      << "the page was not given its bound";
}

TEST_F(ScreensTest, CreatePressedTwiceMakesOneCharacter) {
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  auto created = running->inspector->evaluate(page_script(R"js(
    await until(() => document.querySelector('.home-screen'), 'the library');
    press('New Character');
    type(await until(() => document.querySelector('.modal #char-name'), 'the dialog'), 'Twice');
    const create = button('Create');
    create.click();
    create.click();
    press('Back to Library', await until(() => document.querySelector('.wizard-rail'), 'the wizard'));
    await until(() => document.querySelector('.character-card'), 'the card');
    // A second Create would have sent its save before this listing.
    await libraryCallsDone();
    return document.querySelectorAll('.character-card').length;
  )js"),
                                              kStepBound);
  ASSERT_TRUE(created.ok()) << created.error();
  EXPECT_EQ(*created, 1);
  EXPECT_EQ(data_files(".mgchar").size(), 1u);
  const auto index = data_files("library.json");
  ASSERT_EQ(index.size(), 1u);
  EXPECT_EQ(read_json(index.front()).size(), 1u);
}

TEST_F(ScreensTest, ImportOrFoundryPressedTwiceOpensOneDialog) {
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  auto created = running->inspector->evaluate(kCreateAndReturn, kStepBound);
  ASSERT_TRUE(created.ok()) << created.error();
  const auto dialogs = [&] { return running->x.viewable_windows().size() - 1; };  // not the main
  ASSERT_EQ(dialogs(), 0u);
  const struct {
    const char* what;
    const char* presses;
  } cases[] = {
      {"Import", "press('Import'); press('Import');"},
      {"Foundry",
       "const card = document.querySelector('.character-card');"
       "press('Foundry', card); press('Foundry', card);"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto pressed = running->inspector->evaluate(
        page_script(std::string(c.presses) + "return true;"), kStepBound);
    ASSERT_TRUE(pressed.ok()) << pressed.error();
    // The first dialog may be slow to come on a loaded machine; then a second one gets every
    // chance to appear.
    const auto first = std::chrono::steady_clock::now() + kStepBound;
    while (dialogs() == 0 && std::chrono::steady_clock::now() < first)
      std::this_thread::sleep_for(50ms);
    const auto end = std::chrono::steady_clock::now() + 3s;
    std::size_t most = 0;
    while (std::chrono::steady_clock::now() < end) {
      most = std::max(most, dialogs());
      std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(most, 1u);
    for (const TopLevelWindow& window : running->x.viewable_windows()) {
      if (window.id != running->window.id) running->x.request_close(window.id);
    }
    const auto closed = std::chrono::steady_clock::now() + kStepBound;
    while (dialogs() > 0 && std::chrono::steady_clock::now() < closed)
      std::this_thread::sleep_for(50ms);
    ASSERT_EQ(dialogs(), 0u);
  }
}

// Real keys through XTEST to the window, which gets the keyboard focus first.
void keys_to(const std::string& display, XWindowId window, std::vector<std::string> keys,
             const std::filesystem::path& errors) {
  std::vector<std::string> arguments = {"windowfocus", "--sync", std::to_string(window)};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  run_xdotool(display, arguments, errors);
}

TEST_F(ScreensTest, ImportingAnotherVersionOfAStoredCharacterAsksAndEnterCancels) {
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  auto created = running->inspector->evaluate(kCreateAndReturn, kStepBound);
  ASSERT_TRUE(created.ok()) << created.error();
  const auto stored = data_files(".mgchar");
  ASSERT_EQ(stored.size(), 1u);
  const std::filesystem::path index = data_files("library.json").front();
  // The files are read once the host has taken every save of the wizard's.
  ASSERT_TRUE(
      running->inspector->evaluate(page_script("return libraryCallsDone();"), kStepBound).ok());
  const std::string stored_text = read_text_file(stored.front());
  const std::string index_text = read_text_file(index);
  nlohmann::json older = read_json(stored.front());
  older["meta"]["name"] = "Ash, an older copy";
  const std::filesystem::path picked = dir_ / "older.mgchar";
  std::ofstream(picked) << older.dump();

  const auto other_window = [&]() -> std::optional<XWindowId> {
    for (const TopLevelWindow& window : running->x.viewable_windows()) {
      if (window.id != running->window.id) return window.id;
    }
    return std::nullopt;
  };
  const auto wait_for_other = [&](std::optional<XWindowId> not_this,
                                  std::chrono::seconds bound) -> std::optional<XWindowId> {
    std::optional<XWindowId> found;
    holds_within(bound, [&] {
      found = other_window();
      return found && found != not_this;
    });
    return found != not_this ? found : std::nullopt;
  };
  const auto shown = [&](XWindowId id) {
    const auto windows = running->x.viewable_windows();
    return std::any_of(windows.begin(), windows.end(),
                       [&](const TopLevelWindow& window) { return window.id == id; });
  };
  auto pressed =
      running->inspector->evaluate(page_script("press('Import'); return true;"), kStepBound);
  ASSERT_TRUE(pressed.ok()) << pressed.error();
  const auto chooser = wait_for_other(std::nullopt, kStepBound);
  ASSERT_TRUE(chooser.has_value()) << "no file dialog";
  // The chooser takes keys once its folder has loaded, which a loaded machine can put off past
  // any wait: while the chooser stays open and asks nothing, the path is typed again.
  std::optional<XWindowId> question;
  for (int attempt = 0; attempt < 3 && !question && shown(*chooser); ++attempt) {
    std::this_thread::sleep_for(2s);
    // A "/" typed into the chooser opens its location field with the path begun; Ctrl+A first
    // selects what an earlier attempt left there, so the path replaces it.
    keys_to(xvfb_->display(), *chooser, {"key", "ctrl+a"}, dir_ / "xdotool.txt");
    keys_to(xvfb_->display(), *chooser, {"type", "--delay", "50", picked.string()},
            dir_ / "xdotool.txt");
    std::this_thread::sleep_for(1s);
    keys_to(xvfb_->display(), *chooser, {"key", "Return"}, dir_ / "xdotool.txt");
    question = wait_for_other(chooser, 20s);
  }
  if (!question) question = wait_for_other(chooser, kStepBound);
  ASSERT_TRUE(question.has_value()) << "no question";
  keys_to(xvfb_->display(), *question, {"key", "Return"}, dir_ / "xdotool.txt");

  for (auto end = std::chrono::steady_clock::now() + kStepBound;
       other_window() && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_FALSE(other_window().has_value()) << "the question is still open";
  // A replacement would have sent its save as the question was answered, before this listing.
  auto screen = running->inspector->evaluate(page_script(R"js(
    await libraryCallsDone();
    return [!!document.querySelector('.home-screen'), !!document.querySelector('.wizard-rail'),
            document.querySelector('.character-name')?.textContent];
  )js"),
                                             kStepBound);
  ASSERT_TRUE(screen.ok()) << screen.error();
  EXPECT_EQ(*screen, nlohmann::json({true, false, "Ash"}));
  EXPECT_EQ(read_text_file(stored.front()), stored_text);
  EXPECT_EQ(read_text_file(index), index_text);
}

}  // namespace
}  // namespace mg::test
