// The elements the wizard's step pages share, rendered into the in-memory document.

#include "src/screens/wizard/elements/step_elements.h"

#include <gtest/gtest.h>

#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

// Renders a node into a fresh document and returns the outer markup of the body's first child. It
// returns an empty string when the node rendered nothing, as the advisory banner does when its
// step has no advisories.
std::string markup(VNode node) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), std::move(node));
  const auto shown = dom.children(dom.body());
  return shown.empty() ? "" : dom.html(shown.front());
}

// Step 3 has two advisories with a Block finding between them, Step 4 has one advisory, and Step 5
// has none. This lets the banner cases check filtering by step, by severity and by order together.
const Findings kFindings = {
    {Severity::Advisory, WizardStep::Step3Qualities, "first"},
    {Severity::Block, WizardStep::Step3Qualities, "blocking"},
    {Severity::Advisory, WizardStep::Step4Customization, "elsewhere"},
    {Severity::Advisory, WizardStep::Step3Qualities, "second"},
};

TEST(StepElements, Markup) {
  struct Case {
    const char* name;
    VNode node;
    std::string html;
  };
  // Each case pairs a node with its exact expected markup. A disabled spinner gets disabled="",
  // and an overspent bar adds the kind's "-over" class next to its bar class.
  Case cases[] = {
      {"frame: the title first, then the body", step_frame("GEAR", {h("p", {}, "body")}),
       "<div class=\"step-content\"><h2>GEAR</h2><p>body</p></div>"},
      {"banner: only the step's advisories, in list order",
       advisory_banner(kFindings, WizardStep::Step3Qualities),
       "<div class=\"advisory-banner\" role=\"status\" tabindex=\"0\">"
       "<div class=\"advisory-item\">first</div>"
       "<div class=\"advisory-item\">second</div></div>"},
      {"banner: nothing without advisories of the step",
       advisory_banner(kFindings, WizardStep::Step5Gear), ""},
      {"divider", section_divider("YOUR LOADOUT"),
       "<div class=\"section-divider\"><span>YOUR LOADOUT</span></div>"},
      {"spinner button within its bound", spinner_button("+", "Raise Edge", false, [] {}),
       "<button class=\"attr-btn\" aria-label=\"Raise Edge\">+</button>"},
      {"spinner button at its bound", spinner_button("-", "Lower Edge", true, [] {}),
       "<button class=\"attr-btn\" aria-label=\"Lower Edge\" disabled=\"\">-</button>"},
      {"spinner value", spinner_value("3"), "<span class=\"attr-value\">3</span>"},
      {"remove button", remove_button([] {}),
       "<button class=\"attr-btn btn-remove\">Remove</button>"},
      {"karma bar",
       budget_bar(BudgetKind::Karma, false,
                  {budget_label("Karma: "), budget_figure(BudgetKind::Karma, "7")}),
       "<div class=\"karma-bar\"><span>Karma: </span><span "
       "class=\"karma-remaining\">7</span></div>"},
      {"karma bar overspent", budget_bar(BudgetKind::Karma, true, {}),
       "<div class=\"karma-bar karma-over\"></div>"},
      {"nuyen bar overspent",
       budget_bar(BudgetKind::Nuyen, true, {budget_figure(BudgetKind::Nuyen, "-5")}),
       "<div class=\"nuyen-bar nuyen-over\"><span class=\"nuyen-remaining\">-5</span></div>"},
  };
  // Each node is moved out of its case, so every case is rendered only once.
  for (Case& c : cases) EXPECT_EQ(markup(std::move(c.node)), c.html) << c.name;
}

// A banner placed first in the body list comes right after the frame's heading. Here it shows only
// the single Step 4 advisory.
TEST(StepElements, TheAdvisoryBannerIsTheSecondChildRightAfterTheTitle) {
  EXPECT_EQ(
      markup(step_frame("QUALITIES", {advisory_banner(kFindings, WizardStep::Step4Customization),
                                      h("p", {}, "rest")})),
      "<div class=\"step-content\"><h2>QUALITIES</h2>"
      "<div class=\"advisory-banner\" role=\"status\" tabindex=\"0\">"
      "<div class=\"advisory-item\">elsewhere</div></div><p>rest</p></div>");
}

// The first spinner is rendered at its bound, so clicking it must not run its callback, while the
// other two buttons each run theirs once.
TEST(StepElements, ButtonsApplyTheirOperationUnlessAtTheirBound) {
  MemoryDom dom;
  Renderer renderer(dom);
  int raised = 0, lowered = 0, removed = 0;
  renderer.render(dom.body(), h("div", {},
                                {spinner_button("-", "Lower", true, [&] { ++lowered; }),
                                 spinner_button("+", "Raise", false, [&] { ++raised; }),
                                 remove_button([&] { ++removed; })}));
  const auto buttons = dom.by_tag("button");
  ASSERT_EQ(buttons.size(), 3u);
  for (NodeId button : buttons) dom.click(button);
  EXPECT_EQ(lowered, 0);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(removed, 1);
}

// A blank name falls back to the given default. Blank includes a tab and a no-break space. A
// non-blank name is kept with its surrounding spaces.
TEST(StepElements, ARowGoesByTheTextGivenItOrElseByItsFallback) {
  struct Case {
    const char* given;
    const char* named;
  };
  const Case cases[] = {
      {"Kestrel", "Kestrel"},
      {"  Kestrel ", "  Kestrel "},
      {"", "contact 2"},
      {" \t\u00a0", "contact 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(row_name(c.given, "contact 2"), c.named) << c.given;
}

}  // namespace
}  // namespace mg::ui
