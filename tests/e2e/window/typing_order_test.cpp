// Keys typed fast into a field and a click right after, in the real window with real X input:
// every key lands in the field it was typed into, before the click takes effect, and keys typed
// after the click land where the click put the focus. What is saved shows it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app_window_test.h"
#include "page_script.h"
#include "x_input.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;
using TypingOrderTest = AppWindowTest;

constexpr const char* kName = "Quinn Ashby Vey of the Northern Marches";
constexpr const char* kArchetype = "Street Face Deluxe";

// From the library to the wizard's first step with a character named "K", its name field
// focused and its text selected, so that typing replaces it.
constexpr const char* kOpenWizard = R"js(
  await newCharacter('K');
  const name = await until(() => document.querySelector('.step-content #char-name'), 'the wizard');
  name.focus();
  name.select();
)js";

// The new-character dialog open, its empty name field focused.
constexpr const char* kOpenDialog = R"js(
  await until(() => document.querySelector('.home-screen'), 'the library');
  press('New Character');
  (await until(() => document.querySelector('.modal #char-name'), 'the dialog')).focus();
)js";

// The centre of `element` in the window, where a click reaches it.
std::string answer_centre_of(const std::string& element) {
  return "const box = (" + element +
         ").getBoundingClientRect();"
         "return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];";
}

// What the page shows, to tell when the last late key has come.
constexpr const char* kSnapshot = R"js(JSON.stringify([
  document.activeElement?.id, ...[...document.querySelectorAll('input')].map((i) => i.value)]))js";

// Waits until the page has shown the same thing for a second and a half: keys that still come
// would change it.
void wait_until_still(Inspector& page) {
  std::string last;
  auto still_since = std::chrono::steady_clock::now();
  for (auto end = still_since + kStepBound; std::chrono::steady_clock::now() < end;) {
    auto now = page.evaluate(kSnapshot, kStepBound);
    ASSERT_TRUE(now.ok()) << now.error();
    if (now->dump() != last) {
      last = now->dump();
      still_since = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - still_since > 1500ms) {
      return;
    }
    std::this_thread::sleep_for(100ms);
  }
  FAIL() << "the page never settled";
}

TEST_F(TypingOrderTest, KeysTypedFastLandInTheirFieldWhateverIsClickedRightAfter) {
  const struct {
    const char* what;
    const char* prepare;    // the focused field ready for typing
    const char* clicked;    // the element clicked right after the last key
    const char* then_type;  // typed right after the click (into the clicked field)
    const char* finish;     // leaves to the library, whose listing is then saved
  } cases[] = {
      {"the archetype field clicked, then typed into", kOpenWizard,
       "document.querySelector('.step-content #char-archetype')", kArchetype,
       "press('Back to Library');"},
      {"\"Back to Library\" clicked", kOpenWizard,
       "button('Back to Library', document.querySelector('.wizard-rail'))", "", ""},
      {"\"Create\" clicked in the new-character dialog", kOpenDialog, "button('Create')", "",
       "press('Back to Library', await until(() => document.querySelector('.wizard-rail'), "
       "'the wizard'));"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir_ / "data");
    auto running = launch();
    ASSERT_TRUE(running.has_value());
    Inspector& page = *running->inspector;
    XInput input(xvfb_->display(), running->window.id, dir_ / "xdotool.txt");
    input.focus_window();
    auto target = page.evaluate(page_script(std::string(c.prepare) + answer_centre_of(c.clicked)),
                                kStepBound);
    ASSERT_TRUE(target.ok()) << target.error() << read_text_file(dir_ / "stderr.txt");

    input.type(kName);
    input.click(*target);
    if (*c.then_type != '\0') input.type(c.then_type);
    wait_until_still(page);
    auto left = page.evaluate(page_script(std::string(c.finish) + R"js(
      return (await until(() => document.querySelector('.character-name'), 'the card')).textContent;
    )js"),
                              kStepBound);
    ASSERT_TRUE(left.ok()) << left.error() << read_text_file(dir_ / "stderr.txt");

    const auto index = data_files("library.json");
    ASSERT_EQ(index.size(), 1u);
    const auto entries = nlohmann::json::parse(read_text_file(index.front()), nullptr, false);
    ASSERT_TRUE(entries.is_array() && entries.size() == 1) << entries.dump();
    EXPECT_EQ(entries[0].value("name", ""), kName);
    EXPECT_EQ(entries[0].value("archetype", ""), c.then_type);
    const auto records = data_files(".mgchar");
    ASSERT_EQ(records.size(), 1u);
    const auto record = nlohmann::json::parse(read_text_file(records.front()), nullptr, false);
    EXPECT_EQ(record["meta"].value("name", ""), kName) << record.dump();
    running->x.request_close(running->window.id);
    EXPECT_EQ(running->app.wait_for_exit(kStepBound), 0) << read_text_file(dir_ / "stderr.txt");
  }
}

// The close request right after the last key: the web view may still be handing the last keys
// on, and the window must not go before the page has them and has saved them.
TEST_F(TypingOrderTest, KeysTypedRightBeforeTheCloseRequestAreSaved) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::filesystem::remove_all(dir_ / "data");
    auto running = launch();
    ASSERT_TRUE(running.has_value());
    XInput input(xvfb_->display(), running->window.id, dir_ / "xdotool.txt");
    input.focus_window();
    auto opened = running->inspector->evaluate(page_script(kOpenWizard), kStepBound);
    ASSERT_TRUE(opened.ok()) << opened.error() << read_text_file(dir_ / "stderr.txt");

    input.type(kName);
    running->x.request_close(running->window.id);
    EXPECT_EQ(running->app.wait_for_exit(kStepBound), 0) << read_text_file(dir_ / "stderr.txt");

    const auto records = data_files(".mgchar");
    ASSERT_EQ(records.size(), 1u);
    const auto record = nlohmann::json::parse(read_text_file(records.front()), nullptr, false);
    EXPECT_EQ(record["meta"].value("name", ""), kName) << read_text_file(dir_ / "stderr.txt");
  }
}

TEST_F(TypingOrderTest, AClickHeldBehindKeysKeepsItsPlaceModifiersAndClickCount) {
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  Inspector& page = *running->inspector;
  XInput input(xvfb_->display(), running->window.id, dir_ / "xdotool.txt");
  input.focus_window();
  const std::string archetype = "document.querySelector('.step-content #char-archetype')";
  auto target = page.evaluate(page_script(std::string(kOpenWizard) + R"js(
    window.clicks = [];
    for (const type of ['mousedown', 'mouseup', 'click', 'dblclick']) {
      addEventListener(type, (e) => clicks.push({ type, detail: e.detail, x: e.clientX, y: e.clientY,
                                                  shift: e.shiftKey, on: e.target.id }), true);
    }
  )js" + answer_centre_of(archetype)),
                              kStepBound);
  ASSERT_TRUE(target.ok()) << target.error();

  input.type(kName);
  input.shift_double_click(*target);
  wait_until_still(page);
  auto seen = page.evaluate(
      "({ name: document.querySelector('.step-content #char-name').value, clicks })", kStepBound);
  ASSERT_TRUE(seen.ok()) << seen.error();
  EXPECT_EQ((*seen)["name"], kName);
  nlohmann::json expected = nlohmann::json::array();
  const std::pair<const char*, int> events[] = {{"mousedown", 1}, {"mouseup", 1}, {"click", 1},
                                                {"mousedown", 2}, {"mouseup", 2}, {"click", 2},
                                                {"dblclick", 2}};
  for (const auto& [type, detail] : events) {
    expected.push_back({{"type", type},
                        {"detail", detail},
                        {"x", (*target)[0]},
                        {"y", (*target)[1]},
                        {"shift", true},
                        {"on", "char-archetype"}});
  }
  EXPECT_EQ((*seen)["clicks"], expected);
}

}  // namespace
}  // namespace mg::test
