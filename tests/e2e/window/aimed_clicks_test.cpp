// Clicks in the real window with real X input and the pointer held still, as a user clicks: each
// click acts on the control the user aimed at. The later clicks of a double click reach nothing
// that the first click removed, moved or brought onto the screen; findings that come and go move
// no control from under the pointer; and every step opens at its top. What is shown and what is
// saved tell.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cpu_load.h"
#include "focused_window_test.h"
#include "page_script.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;

// The desktop's double-click time in these tests: set long, so that a loaded machine, which can
// only stretch the time between two presses, never parts a double click into two single clicks.
constexpr int kDoubleClickTimeMs = 1200;
// A double click as a hand makes it: two presses 120 ms apart, well inside the double-click time.
constexpr int kDoubleClickDelayMs = 120;
// Clicks this far apart are single clicks each, never one sequence.
constexpr int kSingleClickDelayMs = kDoubleClickTimeMs + 300;
// How long after the page has had a sequence's clicks the next sequence starts, however close to
// them: the web view counts a press as the next click of a sequence by the display's time stamps,
// and the double-click time past the moment the page had them has been seen not to be enough.
constexpr std::chrono::milliseconds kSequenceOver{2 * kDoubleClickTimeMs};

// Creates a character for each name through the dialog and comes back to the library.
std::string create_characters(const std::vector<std::string>& names) {
  return R"js(
    const names = )js" +
         nlohmann::json(names).dump() + R"js(;
    for (const [made, name] of names.entries()) {
      await newCharacter(name);
      press('Back to Library', await until(() => document.querySelector('.wizard-rail'), 'the wizard'));
      await until(() => document.querySelectorAll('.character-card').length === made + 1, 'the card');
    }
  )js";
}

// The centre of `element` (a script expression) in window pixels, once it is in view and stands
// still, as a user aims: the host has answered the page's library calls (a listing that comes
// adds each card's time), the page's transitions (its animations that end) have ended and the box
// is the same from one frame to the next. A box read before the page's next frame can still be a
// placeholder's (a card not yet laid out holds a size of its own), so the first is read after two
// frames.
std::string answer_centre_of(const std::string& element) {
  return "await libraryCallsDone(); const aimed = (" + element + R"js();
    aimed.scrollIntoView({ block: 'center' });
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    await frame();
    await frame();
    const place = () => { const b = aimed.getBoundingClientRect(); return [b.x + b.width / 2, b.y + b.height / 2]; };
    for (let at = place(); ; at = place()) {
      await Promise.all(document.getAnimations()
          .filter((animation) => animation.effect?.getComputedTiming().endTime < Infinity)
          .map((animation) => animation.finished));
      await frame();
      await frame();
      const now = place();
      if (now[0] === at[0] && now[1] === at[1]) return now.map(Math.round);
    }
  )js";
}

// The text of the row (or card) that holds whatever is now at `at`: the control under a still
// pointer, told by the row it stands in.
std::string row_at(const nlohmann::json& at) {
  return "(document.elementFromPoint(" + at[0].dump() + ", " + at[1].dump() +
         ")?.closest('.attr-row, .skill-row, .quality-item, .gear-catalog-item, .contact-row, "
         ".character-card')?.textContent ?? 'nothing')";
}

class AimedClicksTest : public FocusedWindowTest {
 protected:
  void before_launch() override {
    set_desktop_settings("gtk-double-click-time=" + std::to_string(kDoubleClickTimeMs) + "\n");
  }

  // Runs `body` as a page script and answers its value; fails the test on a script error.
  nlohmann::json script(const std::string& body) { return evaluate(page_script(body)); }

  // `count` clicks of the left button where the pointer is, `delay_ms` apart, as a sequence of
  // its own: they start once kSequenceOver has passed since the page had the clicks before,
  // which a click in the same place would otherwise go on from. A loaded machine can hand
  // the page its input late, so the page is waited for until it has had the releases of the first
  // `reaching` clicks (all by default: a disabled button hears none) and the pointer's move that
  // follows the last click, and then until the host has taken every library call the clicks sent.
  void click(int count, int delay_ms, std::optional<int> reaching = std::nullopt) {
    std::this_thread::sleep_until(sequence_over_);
    script(R"js(
      window.releases ??= (addEventListener('mouseup', () => window.releases++, true), 0);
      window.moves ??= (addEventListener('mousemove', (e) => { window.moves += e.isTrusted; }, true), 0);
      window.releases = 0;
      window.moves = 0;
      return true;
    )js");
    input_->press_button(1, count, delay_ms);
    input_->nudge();
    script("await until(() => window.releases >= " + std::to_string(reaching.value_or(count)) +
           " && window.moves > 0, 'the clicks'); await libraryCallsDone(); return true;");
    sequence_over_ = std::chrono::steady_clock::now() + kSequenceOver;
  }

  std::chrono::steady_clock::time_point sequence_over_;
};

TEST_F(AimedClicksTest, ADoubleClickOnDeleteDeletesOneCharacter) {
  script(create_characters({"Ash", "Birch", "Cedar"}) + "return true;");
  const auto cards =
      "return [...document.querySelectorAll('.character-name')].map((n) => n.textContent);";
  const nlohmann::json listed = script(cards);
  ASSERT_EQ(listed.size(), 3u);
  const nlohmann::json at =
      script(answer_centre_of("button('Delete', document.querySelector('.character-card'))"));
  input_->aim(at);
  click(2, kDoubleClickDelayMs);

  nlohmann::json kept = listed;
  kept.erase(kept.begin());
  EXPECT_EQ(script(cards), kept);
  ASSERT_EQ(data_files(".mgchar").size(), 2u);
  const auto index = data_files("library.json");
  ASSERT_EQ(index.size(), 1u);
  nlohmann::json stored = nlohmann::json::array();
  for (const auto& entry : nlohmann::json::parse(read_text_file(index.front()), nullptr, false)) {
    stored.push_back(entry.value("name", ""));
  }
  std::sort(stored.begin(), stored.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(stored, kept);
}

// A card whose file is gone fails its Foundry export and says so; the line comes below the
// buttons, so the pointer still stands on Foundry and a second press tries the export again.
TEST_F(AimedClicksTest, AFailureToldOnACardLeavesItsButtonUnderAStillPointer) {
  // The file is removed once the host has taken every save of the wizard's.
  script(create_characters({"Ash"}) + "await libraryCallsDone(); return true;");
  const auto stored = data_files(".mgchar");
  ASSERT_EQ(stored.size(), 1u);
  std::filesystem::remove(stored.front());
  const nlohmann::json at =
      script(answer_centre_of("button('Foundry', document.querySelector('.character-card'))"));
  input_->aim(at);
  const std::string shown =
      "return [document.querySelector('.character-card .action-error')"
      "?.textContent ?? 'no line', document.elementFromPoint(" +
      at[0].dump() + ", " + at[1].dump() + ")?.textContent ?? 'nothing'];";
  const nlohmann::json told = {"The character could not be exported: No such file or directory",
                               "Foundry"};
  click(1, 0);
  EXPECT_EQ(script(shown), told);
  click(1, 0);
  EXPECT_EQ(script(shown), told) << "the second press met another control";
  EXPECT_FALSE(script("return !!document.querySelector('.wizard-rail');").get<bool>());
}

// A quick and a slow double click: the slow one's second click comes once the wizard is shown.
TEST_F(AimedClicksTest, ADoubleClickOnOpenOpensTheFirstStep) {
  script(create_characters({"Ash"}) + "return true;");
  for (const int delay_ms : {kDoubleClickDelayMs, 300}) {
    SCOPED_TRACE(std::to_string(delay_ms) + " ms between the clicks");
    input_->aim(
        script(answer_centre_of("button('Open', document.querySelector('.character-card'))")));
    click(2, delay_ms);
    EXPECT_EQ(script(R"js(
      await until(() => document.querySelector('.wizard-rail'), 'the wizard');
      const active = [...document.querySelectorAll('.stepper-step')].findIndex((s) => s.classList.contains('active'));
      press('Back to Library');
      await until(() => document.querySelector('.character-card'), 'the library');
      return active;
    )js"),
              0);
  }
}

TEST_F(AimedClicksTest, ADoubleClickOnAContactsRemoveRemovesThatContactOnly) {
  script(create_characters({"Ash"}) + R"js(
    press('Open', document.querySelector('.character-card'));
    await until(() => document.querySelector('.wizard-rail'), 'the wizard');
    await step(6);
    for (const name of ['Fixer', 'Doc', 'Talon']) {
      const rows = document.querySelectorAll('.contact-row input[placeholder="Name"]').length;
      press('+ Add Contact');
      await until(() => document.querySelectorAll('.contact-row input[placeholder="Name"]').length > rows, 'a row');
      type([...document.querySelectorAll('.contact-row input[placeholder="Name"]')].at(-1), name);
    }
    return true;
  )js");
  const std::string first_remove =
      "button('Remove', document.querySelector('.contact-row:has(input[placeholder=\"Name\"])'))";
  input_->aim(script(answer_centre_of(first_remove)));
  click(2, kDoubleClickDelayMs);
  EXPECT_EQ(
      script("return [...document.querySelectorAll('.contact-row input[placeholder=\"Name\"]')]"
             ".map((i) => i.value);"),
      (nlohmann::json{"Doc", "Talon"}));
}

// Steps 3, 4 and 5 of a character whose attributes have priority E (2 free points), with no
// money: every addition on step 5 goes over the budget.
constexpr const char* kAttributesAtE = R"js(
  press('Open', document.querySelector('.character-card'));
  await until(() => document.querySelector('.wizard-rail'), 'the wizard');
  document.querySelectorAll('.stepper-step')[1].click();
  const cell = await until(() => document.querySelectorAll(
      '.priority-row:not(.priority-header-row)')[4]?.querySelectorAll('.priority-cell')[1], 'the grid');
  cell.click();
  await until(() => cell.classList.contains('selected'), 'rank E chosen');
)js";

// Every attribute's name and rating, and the advisory findings shown.
constexpr const char* kAttributes = R"js(
  return { ratings: Object.fromEntries([...document.querySelectorAll('.attr-row')].map((row) =>
             [row.querySelector('.attr-name').textContent, Number(row.querySelector('.attr-value').textContent)])),
           findings: [...document.querySelectorAll('.advisory-item')].map((i) => i.textContent) };
)js";

std::string attribute_button(const std::string& name, const std::string& text) {
  return "button('" + text +
         "', [...document.querySelectorAll('.attr-row')].find((r) => "
         "r.querySelector('.attr-name').textContent === '" +
         name + "'))";
}

TEST_F(AimedClicksTest, OnStep4FindingsThatComeAndGoLeaveTheAttributeUnderAStillPointer) {
  script(create_characters({"Ash"}) + kAttributesAtE + "await step(4); return true;");
  const nlohmann::json resting = script(kAttributes)["ratings"];
  ASSERT_EQ(resting["Edge"], 1) << resting;
  ASSERT_TRUE(script(kAttributes)["findings"].empty());

  // Seven clicks 0.4 s apart, one sequence on one control, so each counts: the fifth goes over the
  // karma budget, the sixth reaches the cap, and the seventh meets a disabled button.
  const nlohmann::json plus = script(answer_centre_of(attribute_button("Edge", "+")));
  input_->aim(plus);
  click(7, 400, 6);
  nlohmann::json raised = resting;
  raised["Edge"] = 7;
  const nlohmann::json over = script(kAttributes);
  EXPECT_EQ(over["ratings"], raised);
  EXPECT_FALSE(over["findings"].empty()) << "the findings came";
  EXPECT_NE(script("return " + row_at(plus) + ";").get<std::string>().find("Edge"),
            std::string::npos);

  // Back down with the pointer still on "-": the findings go on the way.
  const nlohmann::json minus = script(answer_centre_of(attribute_button("Edge", "-")));
  input_->aim(minus);
  click(6, 400);
  const nlohmann::json under = script(kAttributes);
  EXPECT_EQ(under["ratings"], resting);
  EXPECT_TRUE(under["findings"].empty()) << "the findings went";
  EXPECT_NE(script("return " + row_at(minus) + ";").get<std::string>().find("Edge"),
            std::string::npos);

  // Fast clicks on one "+" are a single sequence of clicks on the same control: each counts.
  input_->aim(script(answer_centre_of(attribute_button("Body", "+"))));
  click(4, kDoubleClickDelayMs);
  nlohmann::json body = resting;
  body["Body"] = 5;
  EXPECT_EQ(script(kAttributes)["ratings"], body);
}

TEST_F(AimedClicksTest, OnStep3FindingsThatComeLeaveTheQualityUnderAStillPointer) {
  script(create_characters({"Ash"}) + kAttributesAtE + R"js(
    await step(3);
    for (let n = 0; n < 6; n++) {
      const add = button('Add', document.querySelector('.quality-list'));
      add.click();
      await until(() => !add.isConnected, 'quality ' + (n + 1));
    }
    return true;
  )js");
  const auto selected =
      "return [...document.querySelectorAll('.quality-item.selected .quality-name')]"
      ".map((n) => n.firstChild.textContent);";
  const std::string next_add = "button('Add', document.querySelector('.quality-list'))";
  const std::string aimed_name = script("return " + next_add +
                                        ".closest('.quality-item').querySelector('.quality-name')"
                                        ".firstChild.textContent;");
  const nlohmann::json at = script(answer_centre_of(next_add));
  input_->aim(at);
  const nlohmann::json before = script(selected);
  ASSERT_EQ(before.size(), 12u) << "six in the catalogue, six in the selected list";

  // The first click adds the seventh quality and brings "Too many qualities"; the second lands on
  // the same quality, now chosen, and adds nothing.
  click(2, kSingleClickDelayMs);
  const nlohmann::json after = script(selected);
  EXPECT_EQ(after.size(), 14u) << after;
  EXPECT_EQ(std::count(after.begin(), after.end(), aimed_name), 2) << after;
  EXPECT_NE(script("return document.querySelector('.advisory-banner')?.textContent ?? '';")
                .get<std::string>()
                .find("Too many qualities"),
            std::string::npos);
  EXPECT_NE(script("return " + row_at(at) + ";").get<std::string>().find(aimed_name),
            std::string::npos)
      << "the pointer still stands on " << aimed_name;
}

TEST_F(AimedClicksTest, OnStep5FindingsThatComeLeaveTheGearUnderAStillPointer) {
  script(create_characters({"Ash"}) + kAttributesAtE + "await step(5); return true;");
  // The first item above the availability limit: adding it brings a finding, as does the money
  // it costs.
  const std::string restricted =
      "[...document.querySelectorAll('.gear-catalog-item')].find((item) => "
      "Number(/Avail (\\d+)/.exec(item.textContent)?.[1]) > 6)";
  const std::string name = script(
      "return " + restricted + ".querySelector('.gear-catalog-item-name').firstChild.textContent;");
  const nlohmann::json at = script(answer_centre_of("button('+ Add', " + restricted + ")"));
  input_->aim(at);
  click(3, kSingleClickDelayMs);
  const nlohmann::json loadout = script(R"js(
    return [...document.querySelectorAll('.loadout-item')].map((line) =>
        [line.querySelector('.loadout-item-name').firstChild.textContent,
         line.querySelector('.loadout-item-qty').textContent]);
  )js");
  EXPECT_EQ(loadout, nlohmann::json::array({nlohmann::json::array({name, "\u00D7 3"})}));
  EXPECT_NE(script("return document.querySelector('.advisory-banner')?.textContent ?? '';")
                .get<std::string>()
                .find("exceeds availability limit"),
            std::string::npos);
  EXPECT_NE(script("return " + row_at(at) + ";").get<std::string>().find(name), std::string::npos);
}

// The first click moves one step; the second of the same double click meets the next step's
// button in the same place, which it must not press. On a busy machine too, where the page may
// take the first click only after the second has come.
TEST_F(AimedClicksTest, ADoubleClickOnNextOrBackMovesOneStep) {
  const CpuLoad load(std::chrono::seconds(180));
  script(create_characters({"Ash"}) + kAttributesAtE + "return true;");
  const struct {
    int from;
    const char* control;
    int to;
  } cases[] = {
      {3, "Next", 4},
      {5, "Back", 4},
      {4, "Next", 5},
      {4, "Back", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " on step " + std::to_string(c.from));
    input_->aim(script("await step(" + std::to_string(c.from) + ");" +
                       answer_centre_of("button('" + std::string(c.control) +
                                        "', document.querySelector('.wizard-footer'))")));
    click(2, kDoubleClickDelayMs);
    EXPECT_EQ(script("return [...document.querySelectorAll('.stepper-step')].findIndex((s) => "
                     "s.classList.contains('active')) + 1;"),
              c.to);
  }
}

TEST_F(AimedClicksTest, EveryStepOpensAtItsTop) {
  script(create_characters({"Ash"}) + kAttributesAtE + "return true;");
  const struct {
    int from;
    const char* control;  // clicked with the pointer, from the bottom of step `from`
    int to;
  } cases[] = {
      {3, "button('Next', document.querySelector('.wizard-footer'))", 4},
      {4, "button('Back', document.querySelector('.wizard-footer'))", 3},
      {4, "document.querySelectorAll('.stepper-step')[4]", 5},
      {6, "button('Back', document.querySelector('.wizard-footer'))", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("from step " + std::to_string(c.from) + " to step " + std::to_string(c.to));
    const nlohmann::json at = script("await step(" + std::to_string(c.from) + ");" + R"js(
      const content = document.querySelector('.wizard-content');
      content.scrollTop = content.scrollHeight;
      if (content.scrollTop < 200) throw new Error('the step is too short to scroll');
    )js" + answer_centre_of(c.control));
    input_->aim(at);
    click(1, 0);
    EXPECT_EQ(script(R"js(
      await until(() => document.querySelectorAll('.stepper-step')[)js" +
                     std::to_string(c.to - 1) + R"js(].classList.contains('active'), 'the step');
      return document.querySelector('.wizard-content').scrollTop;
    )js"),
              0);
  }
}

}  // namespace
}  // namespace mg::test
