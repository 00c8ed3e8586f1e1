// The wizard with the keyboard alone, in the real window with real X keys: every control of the
// priorities page is reached with Tab in the page's order and pressed with Return or Space, and
// a press that takes its control away or disables it leaves the focus on the control a user
// goes on with (a disabled spinner button keeps it), never on the page body nor on a control
// that does the opposite.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "cpu_load.h"
#include "focused_window_test.h"
#include "page_script.h"

namespace mg::test {
namespace {

// A new character open in the wizard; `ring(element)` tells whether an element wears a visible
// focus ring in the theme's focus colour.
constexpr const char* kNewCharacter = R"js(
  await newCharacter('Keys');
  await until(() => document.querySelector('.step-content #char-name'), 'the wizard');
  const probe = document.createElement('div');
  probe.style.color = 'var(--focus-ring)';
  document.body.append(probe);
  window.focusColour = getComputedStyle(probe).color;
  probe.remove();
  window.ring = (element) => {
    const style = getComputedStyle(element);
    return style.outlineStyle === 'solid' && parseFloat(style.outlineWidth) >= 2 &&
        style.outlineColor === focusColour;
  };
  return true;
)js";

// What has the focus: its place among `window.stops`, the controls a case expects to reach in
// the page's order (-1 for none of them), its class and text, and whether its ring shows.
constexpr const char* kFocused = R"js((() => {
  const active = document.activeElement;
  return { stop: (window.stops ?? []).indexOf(active), what: active.className + ' ' +
           active.textContent.slice(0, 30), ring: ring(active) };
})())js";

// A new character open in the wizard, the window holding the keyboard focus.
class KeyboardTest : public FocusedWindowTest {
 protected:
  void SetUp() override {
    FocusedWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(evaluate(page_script(kNewCharacter)), true);
  }

  // Presses `key` `times` times and waits until the page has received them all (the host's key
  // counter counts them): what they do is done then.
  void press(const std::string& key, int times = 1) {
    const nlohmann::json before = evaluate("window.marrowgateKeyCount");
    ASSERT_TRUE(before.is_number()) << before;
    for (int n = 0; n < times; ++n) input_->key(key);
    EXPECT_EQ(evaluate(page_script("return until(() => window.marrowgateKeyCount >= " +
                                   std::to_string(before.get<int>() + times) + ", 'the keys');")),
              true);
  }
  // Presses Tab and answers what the focus moved to.
  nlohmann::json tab() {
    press("Tab");
    return evaluate(kFocused);
  }
  // Presses Tab until the focus is on `window.stops[stop]`, at most `tabs` times; answers what
  // has the focus then.
  nlohmann::json tab_to(int stop, int tabs) {
    nlohmann::json focused = evaluate(kFocused);
    for (int tabbed = 0; tabbed < tabs && focused["stop"] != stop; ++tabbed) focused = tab();
    return focused;
  }
};

TEST_F(KeyboardTest, TabReturnAndSpaceAloneChooseEveryPriorityAndPassStepTwo) {
  // A walk a page: Tab from the first of the page's stops on, each Tab reaching the next stop
  // in the page's order with its ring.
  const struct {
    const char* what;
    const char* opened_with;  // the key pressed where the walk before ended (none: shown already)
    const char* shown;        // what tells that the page is shown
    std::vector<std::pair<const char*, int>> stops;  // the page's stops: each kind, how many
    int reached;  // how many stops the walk reaches, the first included
  } walks[] = {
      {"step 1: the stepper's second entry, from the first",
       "",
       ".step-content #char-name",
       {{".stepper-step", 6}},
       2},
      {"step 2, opened with Return on the stepper's second entry: every entry of the stepper, "
       "the rail's button, the 25 cells row by row and the footer's enabled button",
       "Return",
       ".priority-grid",
       {{".stepper-step", 6},
        {".rail-library-btn", 1},
        {".priority-cell", 25},
        {".wizard-footer button:not(:disabled)", 1}},
       6 + 1 + 25 + 1},
  };
  for (const auto& walk : walks) {
    if (*walk.opened_with != '\0') press(walk.opened_with);
    nlohmann::json selectors = nlohmann::json::array();
    nlohmann::json expected = {{"each", nlohmann::json::array()}, {"stops", 0}};
    for (const auto& [selector, count] : walk.stops) {
      selectors.push_back(selector);
      expected["each"].push_back(count);
      expected["stops"] = expected["stops"].get<int>() + count;
    }
    const nlohmann::json found = evaluate(page_script(
        "const selectors = " + selectors.dump() + ";\nawait until(() => document.querySelector(" +
        nlohmann::json(walk.shown).dump() + R"js(), 'the page');
      window.stops = [...document.querySelectorAll(selectors.join(', '))];
      stops[0].focus();
      return { each: selectors.map((selector) => document.querySelectorAll(selector).length),
               stops: stops.length };
    )js"));
    ASSERT_EQ(found, expected) << walk.what;
    for (int stop = 1; stop < walk.reached; ++stop) {
      const nlohmann::json focused = tab();
      ASSERT_EQ(focused["stop"], stop) << walk.what << ": " << focused.dump();
      EXPECT_TRUE(focused["ring"].get<bool>()) << walk.what << ": " << focused.dump();
    }
  }

  // Rank A for the metatype, B for the attributes and so on, each cell reached with Tab from
  // the one chosen before (a chosen rank's other cells leave the order) and pressed with Return
  // and Space in turn.
  evaluate(R"js((() => {
    window.stops = [...document.querySelectorAll('.priority-cell')];
    stops[0].focus();
    return true;
  })())js");
  for (int rank = 0; rank < 5; ++rank) {
    SCOPED_TRACE("rank " + std::string(1, static_cast<char>('A' + rank)));
    const int cell = rank * 5 + rank;
    const nlohmann::json reached = tab_to(cell, 10);
    ASSERT_EQ(reached["stop"], cell) << reached.dump();
    press(rank % 2 == 0 ? "Return" : "space");
    const nlohmann::json chosen = evaluate(
        page_script("return await until(() => stops[" + std::to_string(cell) +
                    "].classList.contains('selected'), 'the cell chosen').catch(() => false);"));
    EXPECT_EQ(chosen, true);
    const nlohmann::json pressed = evaluate(kFocused);
    EXPECT_EQ(pressed["stop"], cell) << "the pressed cell keeps the focus: " << pressed.dump();
  }

  // Every priority is assigned: Next is enabled, and reached and pressed with the keyboard.
  const nlohmann::json next = evaluate(R"js((() => {
    const next = [...document.querySelectorAll('.wizard-footer button')].find((b) => b.textContent === 'Next');
    window.stops = [next];
    return !next.disabled;
  })())js");
  ASSERT_EQ(next, true);
  ASSERT_EQ(tab_to(0, 40)["stop"], 0) << "Next is never reached with Tab";
  press("Return");
  const nlohmann::json passed = evaluate(page_script(R"js(
    return await until(() => document.querySelector('.stepper-step.active')?.textContent.includes('QUALITIES'),
                       'step 3').catch(() => document.querySelector('.stepper-step.active').textContent);
  )js"));
  EXPECT_EQ(passed, true);
}

// `buttons(root, text)` are the buttons below `root` with this text; `stays(control)` sets the
// expectation for a control that a press disables: no other control takes the focus, and Tab
// then goes on to the first usable control after it, as from a native spin button at its bound.
constexpr const char* kButtons = R"js(
  const buttons = (root, text) => [...root.querySelectorAll('button')].filter((b) => b.textContent === text);
  const stays = (control) => {
    window.thenTab = true;
    window.expected = () => [...document.querySelectorAll('button, input, select, textarea, [tabindex="0"]')]
        .find((c) => !c.disabled && c.getClientRects().length > 0 &&
                     (control.compareDocumentPosition(c) & Node.DOCUMENT_POSITION_FOLLOWING));
  };
  window.thenTab = false;
)js";

TEST_F(KeyboardTest, APressThatTakesOrDisablesItsControlLeavesTheFocusWhereTheUserGoesOn) {
  const struct {
    const char* what;
    // Focuses the control pressed and sets `window.expected`, the control that must hold the
    // focus after the presses (or a function that finds it then), and `window.done`, which
    // tells that the page has taken them.
    const char* prepare;
    const char* key;
    int presses;
  } cases[] = {
      {"a quality's Add, which leaves its row: the next quality's Add", R"js(
        await step(3);
        const adds = buttons(document.querySelector('.quality-list'), 'Add');
        adds[0].focus();
        window.expected = adds[1];
        window.done = () => !adds[0].isConnected;
      )js",
       "Return", 1},
      {"an attribute's + reaching its cap: itself, not the - beside it", R"js(
        await step(4);
        const [minus, plus] = document.querySelector('.attr-row').querySelectorAll('button');
        plus.focus();
        stays(plus);
        window.done = () => plus.disabled;
      )js",
       "space", 5},
      {"an attribute's - reaching its bound: itself", R"js(
        const [minus, plus] = document.querySelector('.attr-row').querySelectorAll('button');
        minus.focus();
        stays(minus);
        window.done = () => minus.disabled;
      )js",
       "Return", 5},
      {"a gear item's + Add: itself, to add another", R"js(
        await step(5);
        const add = buttons(document.querySelector('.gear-catalog'), '+ Add')[0];
        add.focus();
        window.expected = add;
        window.done = () => document.querySelector('.loadout-item') !== null;
      )js",
       "Return", 1},
      {"a loadout line's \u2212 reaching one: itself", R"js(
        const line = await until(() => document.querySelector('.loadout-item'), 'the loadout line');
        buttons(line, '+')[0].click();
        await until(() => !buttons(line, '\u2212')[0].disabled, 'the line at two');
        const minus = buttons(line, '\u2212')[0];
        minus.focus();
        stays(minus);
        window.done = () => minus.disabled;
      )js",
       "Return", 1},
      {"a loadout line's Remove: the line after it", R"js(
        buttons(document.querySelector('.gear-catalog'), '+ Add')[1].click();
        await until(() => document.querySelectorAll('.loadout-item').length === 2, 'two lines');
        buttons(document.querySelector('.loadout-item'), 'Remove')[0].focus();
        // The line after it is drawn anew in its place: its first enabled control.
        window.expected = () => buttons(document.querySelector('.loadout-item'), '+')[0];
        window.done = () => document.querySelectorAll('.loadout-item').length === 1;
      )js",
       "Return", 1},
      {"+ Add Contact: itself, to add another", R"js(
        await step(4);
        const charisma = [...document.querySelectorAll('.attr-row')]
            .find((row) => row.textContent.includes('Charisma'));
        buttons(charisma, '+')[0].click();
        await until(() => charisma.querySelector('.attr-value').textContent === '2', 'Charisma 2');
        await step(6);
        const add = buttons(document, '+ Add Contact')[0];
        add.focus();
        window.expected = add;
        window.done = () => document.querySelector('.contact-row .spinner-group') !== null;
      )js",
       "Return", 1},
      {"a contact's loyalty + reaching Charisma: itself", R"js(
        const loyalty = await until(() => document.querySelector('.contact-row .spinner-group'),
                                    'the contact');
        const [minus, plus] = loyalty.querySelectorAll('button');
        plus.focus();
        stays(plus);
        window.done = () => plus.disabled;
      )js",
       "space", 1},
      {"a knowledge skill's rank - reaching one: itself", R"js(
        press('+ Add Skill');
        const rank = await until(() => [...document.querySelectorAll('.spinner-group')]
            .find((group) => group.textContent.startsWith('Rank')), 'the skill');
        const [minus, plus] = rank.querySelectorAll('button');
        plus.click();
        await until(() => !minus.disabled, 'rank 2');
        minus.focus();
        stays(minus);
        window.done = () => minus.disabled;
      )js",
       "Return", 1},
      {"the new-character dialog's Cancel: New Character, which opened it", R"js(
        press('Back to Library');
        await until(() => document.querySelector('.home-screen'), 'the library');
        press('New Character');
        const cancel = await until(() => buttons(document, 'Cancel')[0], 'the dialog');
        cancel.focus();
        window.expected = buttons(document, 'New Character')[0];
        window.done = () => !cancel.isConnected;
      )js",
       "Return", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const nlohmann::json prepared =
        evaluate(page_script(std::string(kButtons) + c.prepare + "return !!expected;"));
    ASSERT_EQ(prepared, true);
    press(c.key, c.presses);
    const nlohmann::json then_tab = evaluate(page_script(R"js(
      await until(done, 'the presses taken');
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      const active = document.activeElement;
      if (thenTab && active !== document.body && active.disabled !== true) {
        return `${active.tagName} ${active.className} "${active.textContent.slice(0, 30)}"`;
      }
      return thenTab;
    )js"));
    ASSERT_TRUE(then_tab.is_boolean()) << "another control took the focus: " << then_tab;
    if (then_tab.get<bool>()) press("Tab");
    const nlohmann::json focus = evaluate(page_script(R"js(
      const wanted = typeof expected === 'function' ? expected() : expected;
      await until(() => document.activeElement === wanted, 'the focus').catch(() => {});
      const active = document.activeElement;
      return active === wanted ||
             `${active.tagName} ${active.className} "${active.textContent.slice(0, 30)}"`;
    )js"));
    EXPECT_EQ(focus, true);
  }
}

// Presses of one key on a spinner's button, more than it takes to reach its bound, on a busy
// machine: the button turns disabled at the bound and the presses after it change nothing, as
// the focus never lands on the button beside it, which goes the other way.
TEST_F(KeyboardTest, PressesPastASpinnersBoundLeaveItAtTheBound) {
  const CpuLoad load(std::chrono::seconds(180));
  const struct {
    const char* what;
    const char* button;   // the one pressed: 0 for "-", 1 for "+"
    const char* bounded;  // true once the presses have left the spinner at the bound
  } cases[] = {
      {"Charisma's + past its cap", "1", "plus.disabled"},
      {"Charisma's - past one", "0", "minus.disabled && value() === 1"},
  };
  ASSERT_EQ(evaluate(page_script("await step(4); return true;")), true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    constexpr int kPresses = 12;
    ASSERT_EQ(evaluate(page_script(std::string(R"js(
      const row = [...document.querySelectorAll('.attr-row')].find((r) => r.textContent.includes('Charisma'));
      row.querySelectorAll('button')[)js") +
                                   c.button + R"js(].focus();
      return true;
    )js")),
              true);
    press("space", kPresses);
    EXPECT_EQ(evaluate(page_script(
                  std::string(R"js(
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      const row = [...document.querySelectorAll('.attr-row')].find((r) => r.textContent.includes('Charisma'));
      const [minus, plus] = row.querySelectorAll('button');
      const value = () => Number(row.querySelector('.attr-value').textContent);
      return ()js") +
                  c.bounded +
                  R"js() || `value ${value()}, focus on "${document.activeElement.textContent}"`;
    )js")),
              true);
  }
}

// Return on Next: the focus rests on the new step's Next, or on its first control where that
// Next is disabled or the step has none; never on Back, where a second Return would go back.
TEST_F(KeyboardTest, ReturnOnNextLeavesTheFocusOnTheNewStepsNextOrFirstControl) {
  const CpuLoad load(std::chrono::seconds(180));
  const struct {
    int from;
    const char* expected;  // what must hold the focus on the new step
  } cases[] = {
      {1, "first"},  // step 2's Next is disabled until every priority is chosen
      {3, "next"},
      {5, "first"},  // step 6 has no Next
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("from step " + std::to_string(c.from));
    ASSERT_EQ(evaluate(page_script("await step(" + std::to_string(c.from) + R"js();
      [...document.querySelectorAll('.wizard-footer button')].find((b) => b.textContent === 'Next').focus();
      return true;
    )js")),
              true);
    press("Return");
    EXPECT_EQ(evaluate(page_script("const to = " + std::to_string(c.from + 1) + ", expected = '" +
                                   c.expected + R"js(';
      await until(() => document.querySelectorAll('.stepper-step')[to - 1].classList.contains('active'), 'the step');
      const wanted = () => expected === 'next'
          ? [...document.querySelectorAll('.wizard-footer button')].find((b) => b.textContent === 'Next')
          : document.querySelector('.wizard-content :is(button, input, select, textarea, [tabindex]):not(:disabled)');
      await until(() => document.activeElement === wanted(), 'the focus').catch(() => {});
      const active = document.activeElement;
      return active === wanted() || `${active.tagName} ${active.className} "${active.textContent.slice(0, 30)}"`;
    )js")),
              true);
  }
}

}  // namespace
}  // namespace mg::test
