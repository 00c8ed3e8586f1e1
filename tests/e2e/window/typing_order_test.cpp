// Keys typed fast into a field and a click right after, in the real window with real X input, on
// a machine made busy by the test: every key lands in the field it was typed into, before the
// click takes effect, and keys typed after the click land where the click put the focus. What is
// saved shows it.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app_window_test.h"
#include "cpu_load.h"
#include "page_script.h"
#include "x_input.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;

class TypingOrderTest : public AppWindowTest {
 protected:
  // The library's one character file, parsed; a failure of the test and null when there is not
  // exactly one.
  nlohmann::json only_record() const {
    const auto records = data_files(".mgchar");
    if (records.size() != 1) {
      ADD_FAILURE() << records.size() << " character files";
      return nullptr;
    }
    return nlohmann::json::parse(read_text_file(records.front()), nullptr, false);
  }
};

constexpr const char* kName = "Quinn Ashby Vey of the Northern Marches";
// How long the busy loops of one test may run at most.
constexpr std::chrono::seconds kLoadBound{240};
constexpr const char* kArchetype = "Street Face Deluxe";

// From the library to the wizard's first step with a character named "K", its name field
// focused and its text selected, so that typing replaces it.
constexpr const char* kOpenWizard = R"js(
  await newCharacter('K');
  const name = await until(() => document.querySelector('.step-content #char-name'), 'the wizard');
  name.focus();
  name.select();
)js";

// The wizard left through "Back to Library": the library shows the card once the last edit is
// saved.
constexpr const char* kBackToLibrary = R"js(
  press('Back to Library');
  return (await until(() => document.querySelector('.character-name'), 'the card')).textContent;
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

// The keys the page has received so far, as the host's key counter counts them.
int keys_received(Inspector& page) {
  auto count = page.evaluate("window.marrowgateKeyCount", kStepBound);
  EXPECT_TRUE(count.ok() && count->is_number()) << (count.ok() ? count->dump() : count.error());
  return count.ok() && count->is_number() ? count->get<int>() : 0;
}

// The key presses typing `text` makes: one a character, and Shift before each capital.
int presses_typing(const std::string& text) {
  int presses = 0;
  for (const char c : text) presses += std::isupper(static_cast<unsigned char>(c)) ? 2 : 1;
  return presses;
}

// Waits until the page has received `count` keys, the last late one included.
void wait_for_keys(Inspector& page, int count) {
  const auto taken = page.evaluate(
      page_script("await until(() => window.marrowgateKeyCount >= " + std::to_string(count) +
                  ", 'the keys'); return true;"),
      kStepBound);
  ASSERT_TRUE(taken.ok()) << taken.error() << " (" << keys_received(page) << " of " << count
                          << " keys)";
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
  const CpuLoad load(kLoadBound);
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

    const int keys = keys_received(page) + presses_typing(kName) + presses_typing(c.then_type);
    input.type(kName);
    input.click(*target);
    if (*c.then_type != '\0') input.type(c.then_type);
    wait_for_keys(page, keys);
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
    const auto record = only_record();
    EXPECT_EQ(record["meta"].value("name", ""), kName) << record.dump();
    running->x.request_close(running->window.id);
    EXPECT_EQ(running->app.wait_for_exit(kStepBound), 0) << read_text_file(dir_ / "stderr.txt");
  }
}

// The close request right after the last key: the web view may still be handing the last keys
// on, and the window must not go before the page has them and has saved them.
TEST_F(TypingOrderTest, KeysTypedRightBeforeTheCloseRequestAreSaved) {
  const CpuLoad load(kLoadBound);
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

    const auto record = only_record();
    EXPECT_EQ(record["meta"].value("name", ""), kName) << read_text_file(dir_ / "stderr.txt");
  }
}

// On step 6, a new contact's name typed and its archetype clicked right after, round after round
// in one window: at a fast typist's 12 ms a key with the click at once, and at ten keys a second
// with a pause before the click.
TEST_F(TypingOrderTest, KeysTypedIntoANewContactStayInTheirFields) {
  const CpuLoad load(kLoadBound);
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  Inspector& page = *running->inspector;
  XInput input(xvfb_->display(), running->window.id, dir_ / "xdotool.txt");
  input.focus_window();
  auto opened = page.evaluate(page_script(std::string(kOpenWizard) + "await step(6); return true;"),
                              kStepBound);
  ASSERT_TRUE(opened.ok()) << opened.error() << read_text_file(dir_ / "stderr.txt");
  const struct {
    const char* delay_ms;
    std::chrono::milliseconds pause;  // before each click
  } paces[] = {{"12", 0ms}, {"12", 0ms}, {"12", 0ms}, {"100", 200ms}};
  nlohmann::json typed = nlohmann::json::array();
  for (const auto& pace : paces) {
    const std::string number = std::to_string(typed.size() + 1);
    const std::string name = "Johnson Number 0" + number;
    const std::string archetype = "Fixer Deluxe 0" + number;
    SCOPED_TRACE(name + " at " + pace.delay_ms + " ms a key");
    // The new row's name and archetype fields, where a click reaches them.
    auto fields = page.evaluate(page_script(R"js(
      const rows = () => document.querySelectorAll('.contact-row input[placeholder="Name"]').length;
      const before = rows();
      press('+ Add Contact');
      await until(() => rows() > before, 'the new row');
      const centre = (placeholder) => {
        const box = [...document.querySelectorAll(`.contact-row input[placeholder="${placeholder}"]`)]
                        .at(-1).getBoundingClientRect();
        return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
      };
      return [centre('Name'), centre('Archetype')];
    )js"),
                                kStepBound);
    ASSERT_TRUE(fields.ok()) << fields.error();
    const int keys = keys_received(page) + presses_typing(name) + presses_typing(archetype);
    input.click((*fields)[0]);
    input.type(name, pace.delay_ms);
    std::this_thread::sleep_for(pace.pause);
    input.click((*fields)[1]);
    input.type(archetype, pace.delay_ms);
    typed.push_back({name, archetype});
    wait_for_keys(page, keys);
  }
  auto shown = page.evaluate(
      "[...document.querySelectorAll('.contact-row')].filter((row) => "
      "row.querySelector('input[placeholder=Archetype]'))"
      ".map((row) => [...row.querySelectorAll('input')].map((field) => field.value))",
      kStepBound);
  ASSERT_TRUE(shown.ok()) << shown.error();
  EXPECT_EQ(*shown, typed);
  auto left = page.evaluate(page_script(kBackToLibrary), kStepBound);
  ASSERT_TRUE(left.ok()) << left.error();
  const auto record = only_record();
  nlohmann::json saved = nlohmann::json::array();
  for (const auto& contact : record["contacts"]) {
    saved.push_back({contact.value("name", ""), contact.value("archetype", "")});
  }
  EXPECT_EQ(saved, typed) << record.dump();
}

// The page stalls for seconds over the first key, as a page starved of the CPU does, while the
// rest of the keys and then a click or the close request come: the keys still land in the name
// field, before the click takes effect and before the window goes.
TEST_F(TypingOrderTest, KeysThatAStalledPageTakesLateLandBeforeTheClickAndTheClose) {
  // Longer than any bound of the host's, while a stuck page still must not keep the window.
  constexpr const char* kStall = R"js(
    addEventListener('keydown', () => { for (const end = Date.now() + 6000; Date.now() < end;) {} },
                     { capture: true, once: true });
  )js";
  for (const bool close : {false, true}) {
    SCOPED_TRACE(close ? "the close request" : "a click on the archetype");
    std::filesystem::remove_all(dir_ / "data");
    auto running = launch();
    ASSERT_TRUE(running.has_value());
    Inspector& page = *running->inspector;
    XInput input(xvfb_->display(), running->window.id, dir_ / "xdotool.txt");
    input.focus_window();
    auto target = page.evaluate(
        page_script(std::string(kOpenWizard) + kStall +
                    answer_centre_of("document.querySelector('.step-content #char-archetype')")),
        kStepBound);
    ASSERT_TRUE(target.ok()) << target.error() << read_text_file(dir_ / "stderr.txt");
    const int keys = keys_received(page) + presses_typing(kName) + presses_typing(kArchetype);
    input.type(kName);
    if (close) {
      running->x.request_close(running->window.id);
      EXPECT_EQ(running->app.wait_for_exit(kStepBound), 0) << read_text_file(dir_ / "stderr.txt");
    } else {
      input.click(*target);
      input.type(kArchetype);
      wait_for_keys(page, keys);
      auto left = page.evaluate(page_script(kBackToLibrary), kStepBound);
      ASSERT_TRUE(left.ok()) << left.error();
    }
    const auto record = only_record();
    EXPECT_EQ(record["meta"].value("name", ""), kName)
        << record.dump() << read_text_file(dir_ / "stderr.txt");
    if (!close) EXPECT_EQ(record["meta"].value("archetype", ""), kArchetype) << record.dump();
    if (!close) running->x.request_close(running->window.id);
    running->app.wait_for_exit(kStepBound);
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

  // The Shift held over the clicks is a key too; the double click ends the page's events.
  const int keys = keys_received(page) + presses_typing(kName) + 1;
  input.type(kName);
  input.shift_double_click(*target);
  wait_for_keys(page, keys);
  auto seen = page.evaluate(page_script(R"js(
    await until(() => clicks.some((click) => click.type === 'dblclick'), 'the double click');
    return { name: document.querySelector('.step-content #char-name').value, clicks };
  )js"),
                            kStepBound);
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
