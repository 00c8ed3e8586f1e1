// The wizard's markup for one render, and where each control leads.

#include "src/screens/wizard/frame/wizard_frame_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "src/screens/wizard/frame/wizard_steps.h"

namespace mg::ui {
namespace {

using S = WizardStep;

// Taken from the end of the step table, so the last-step cases follow the table rather than a
// fixed step.
const S kLast = wizard_steps().back().step;

// Carries the same text the rules give for four assigned priorities, so the footer markup reads as
// it would in use.
const ValidationIssue kBlockStep2{Severity::Block, S::Step2Priorities,
                                  "Assign all 5 priorities before continuing."};
const ValidationIssue kAdvisoryStep2{Severity::Advisory, S::Step2Priorities,
                                     "an advisory of step 2"};
const ValidationIssue kBlockStep4a{Severity::Block, S::Step4Customization, "too many points"};
const ValidationIssue kBlockStep4b{Severity::Block, S::Step4Customization, "another block"};
const ValidationIssue kAdvisoryStep3{Severity::Advisory, S::Step3Qualities, "too much karma"};

// A page that shows what it reads of the findings.
VNode FindingsProbe() {
  // Wraps each message in brackets in list order, so the rendered probe shows both which findings
  // the page reads and their order.
  std::string seen;
  for (const ValidationIssue& issue : use_findings()) seen += "[" + issue.message + "]";
  return h("p", {class_name("probe")}, seen);
}

// Renders the frame view into a memory DOM and records every move it asks for. The renderer is
// kept across show() calls, so a second show updates the same nodes.
class WizardFrameViewTest : public testing::Test {
 protected:
  // Keeps the name and findings in fixture members, so the props built from them refer to values
  // that last beyond this call.
  void show(S current, std::string name, Findings findings) {
    name_ = std::move(name);
    findings_ = std::move(findings);
    // One callback is passed for both move props, so steps and the library exit land in one
    // ordered list.
    const Callback<void(S)> move([this](S to) { moves_.push_back(to); });
    // Rendering again into the same body updates the existing tree. Tests keep node ids from an
    // earlier show and read them after a later one.
    renderer_.render(dom_.body(), wizard_frame_view({current, name_, save_error_, findings_,
                                                     component(FindingsProbe), move, move}));
  }
  // Returns the markup of the single element with the class. For zero or several matches it
  // returns a "found N" text, so the failure message shows the count instead of indexing past the
  // end.
  std::string part(const char* class_name) const {
    const auto found = dom_.by_class(class_name);
    return found.size() == 1 ? dom_.html(found.front())
                             : "found " + std::to_string(found.size()) + " " + class_name;
  }
  // Matches the whole text exactly, so "Back" and "Back to Library" are told apart. Returns
  // kNoNode when no button has that text.
  NodeId button(const std::string& text) const {
    for (NodeId b : dom_.by_tag("button")) {
      if (dom_.text_content(b) == text) return b;
    }
    return kNoNode;
  }

  MemoryDom dom_;
  Renderer renderer_{dom_};
  std::string name_;
  // Never set, so every render here passes an empty save error.
  std::string save_error_;
  Findings findings_;
  std::vector<S> moves_;
};

// The findings reach the page in the order given: the step 3 advisory, then the step 2 block. The
// footer lists no block, because step 2's block is not the current step's.
TEST_F(WizardFrameViewTest, LaysOutTheRailTheProvidedPageAndTheFooter) {
  show(S::Step3Qualities, "Nyx", {kAdvisoryStep3, kBlockStep2});
  EXPECT_EQ(
      dom_.html(),
      "<body><div class=\"wizard-layout\"><nav class=\"wizard-rail\">"
      "<div class=\"rail-title\">MARROWGATE</div>"
      "<div class=\"rail-dossier\">Dossier: Nyx</div>"
      "<div class=\"stepper\">"
      "<div class=\"stepper-step completed\" role=\"button\" tabindex=\"0\" "
      "aria-current=\"false\"><span class=\"step-indicator "
      "step-indicator--done\">*</span>"
      "<span class=\"step-label\">1  ROLE &amp; HISTORY</span></div>"
      "<div class=\"stepper-step completed\" role=\"button\" tabindex=\"0\" "
      "aria-current=\"false\"><span class=\"step-indicator "
      "step-indicator--done\">*</span>"
      "<span class=\"step-label\">2  PRIORITIES</span></div>"
      "<div class=\"stepper-step active\" role=\"button\" tabindex=\"0\" "
      "aria-current=\"step\"><span class=\"step-indicator "
      "step-indicator--active\">&gt;</span>"
      "<span class=\"step-label\">3  QUALITIES</span></div>"
      "<div class=\"stepper-step\" role=\"button\" tabindex=\"0\" aria-current=\"false\"><span "
      "class=\"step-indicator\"></span>"
      "<span class=\"step-label\">4  CUSTOMIZATION</span></div>"
      "<div class=\"stepper-step\" role=\"button\" tabindex=\"0\" aria-current=\"false\"><span "
      "class=\"step-indicator\"></span>"
      "<span class=\"step-label\">5  GEAR</span></div>"
      "<div class=\"stepper-step\" role=\"button\" tabindex=\"0\" aria-current=\"false\"><span "
      "class=\"step-indicator\"></span>"
      "<span class=\"step-label\">6  FINISHING STEPS</span></div>"
      "</div>"
      "<button class=\"btn-secondary rail-library-btn\">Back to Library</button></nav>"
      "<div class=\"wizard-main\"><div class=\"wizard-content\" role=\"main\">"
      "<p class=\"probe\">[too much karma][Assign all 5 priorities before continuing.]</p></div>"
      "<footer class=\"wizard-footer\"><div class=\"footer-back\">"
      "<button class=\"btn-secondary\">Back</button></div>"
      "<div class=\"footer-next\"><button class=\"btn-primary\">Next</button></div>"
      "</footer></div></div></body>");
}

// An empty name shows "Unnamed". A name of spaces is shown as it stands, so it is neither trimmed
// nor treated as empty.
TEST_F(WizardFrameViewTest, NamesTheDossierAsTheRecordDoesOrUnnamed) {
  struct Case {
    const char* name;
    const char* shown;
  };
  for (const Case& c : {Case{"", "Dossier: Unnamed"}, Case{"  ", "Dossier:   "},
                        Case{"Kestrel Vane", "Dossier: Kestrel Vane"}}) {
    show(S::Step1RoleHistory, c.name, {});
    EXPECT_EQ(dom_.text_content(dom_.by_class("rail-dossier").front()), c.shown)
        << '"' << c.name << '"';
  }
}

// Entries before the current step are marked completed, the current one active, and later ones get
// no extra class.
TEST_F(WizardFrameViewTest, MarksTheStepperEntriesByTheirPlaceAgainstTheCurrentStep) {
  show(S::Step1RoleHistory, "", {});
  const auto entries = dom_.by_class("stepper-step");
  ASSERT_EQ(entries.size(), wizard_steps().size());
  EXPECT_EQ(dom_.attribute(entries[0], "class"), "stepper-step active");
  for (std::size_t i = 1; i < entries.size(); ++i)
    EXPECT_EQ(dom_.attribute(entries[i], "class"), "stepper-step");

  // Re-renders at the last step and reads the entry nodes found under the first render, so they
  // must have been updated in place.
  show(kLast, "", {});
  for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
    EXPECT_EQ(dom_.attribute(entries[i], "class"), "stepper-step completed") << i;
  }
  EXPECT_EQ(dom_.attribute(entries.back(), "class"), "stepper-step active");
}

// Each case checks the whole footer markup. Back is absent on the first step and Next on the last.
// Only Block findings of the current step are listed, Next is disabled when there is one, and
// advisories never appear.
TEST_F(WizardFrameViewTest, ShowsBackNextAndOnlyTheCurrentStepsBlockingFindingsInTheFooter) {
  struct Case {
    const char* what;
    S current;
    Findings findings;
    const char* footer;
  };
  const Case cases[] = {
      {"first step: no Back",
       S::Step1RoleHistory,
       {kBlockStep2},
       "<footer class=\"wizard-footer\"><div class=\"footer-back\"></div><div "
       "class=\"footer-next\">"
       "<button class=\"btn-primary\">Next</button></div></footer>"},
      {"blocked step: its block listed, Next disabled; advisories and other steps left out",
       S::Step2Priorities,
       {kAdvisoryStep2, kBlockStep4a, kBlockStep2},
       "<footer class=\"wizard-footer\"><div class=\"footer-back\"><button class=\"btn-secondary\">"
       "Back</button></div><div class=\"footer-next\"><ul class=\"block-issues\">"
       "<li class=\"block-issue\">Assign all 5 priorities before continuing.</li></ul>"
       "<button class=\"btn-primary\" disabled=\"\">Next</button></div></footer>"},
      {"two blocks in list order",
       S::Step4Customization,
       {kBlockStep4a, kAdvisoryStep3, kBlockStep4b},
       "<footer class=\"wizard-footer\"><div class=\"footer-back\"><button class=\"btn-secondary\">"
       "Back</button></div><div class=\"footer-next\"><ul class=\"block-issues\">"
       "<li class=\"block-issue\">too many points</li><li class=\"block-issue\">another block</li>"
       "</ul><button class=\"btn-primary\" disabled=\"\">Next</button></div></footer>"},
      {"an advisory never disables Next",
       S::Step2Priorities,
       {kAdvisoryStep2},
       "<footer class=\"wizard-footer\"><div class=\"footer-back\"><button class=\"btn-secondary\">"
       "Back</button></div><div class=\"footer-next\"><button class=\"btn-primary\">Next</button>"
       "</div></footer>"},
      {"last step: no Next",
       kLast,
       {},
       "<footer class=\"wizard-footer\"><div class=\"footer-back\"><button class=\"btn-secondary\">"
       "Back</button></div><div class=\"footer-next\"></div></footer>"},
  };
  // Each show replaces the name and findings, so cases do not carry findings into each other.
  for (const Case& c : cases) {
    show(c.current, "", c.findings);
    EXPECT_EQ(part("wizard-footer"), c.footer) << c.what;
  }
}

// Clicking the current entry asks for no move, while other entries move to their step. A click on
// the label inside an entry also counts, so entries react to clicks from their children.
TEST_F(WizardFrameViewTest, MovesByTheButtonsAndTheOtherStepperEntries) {
  show(S::Step3Qualities, "", {});
  dom_.click(button("Next"));
  dom_.click(button("Back"));
  dom_.click(button("Back to Library"));
  const auto entries = dom_.by_class("stepper-step");
  dom_.click(entries[2]);  // the current entry
  dom_.click(entries[0]);
  dom_.click(dom_.children(entries.back()).back());  // its label
  // Next from step 3 gives 4, Back gives 2, and the library button gives Home. The current entry's
  // click adds nothing, then entry 0 gives step 1 and the last label gives the last step.
  EXPECT_EQ(moves_, (std::vector<S>{S::Step4Customization, S::Step2Priorities, S::Home,
                                    S::Step1RoleHistory, kLast}));
}

// The click reaches a disabled button, but the callback is never called.
TEST_F(WizardFrameViewTest, ADisabledNextDoesNothing) {
  show(S::Step2Priorities, "", {kBlockStep2});
  dom_.click(button("Next"));
  EXPECT_TRUE(moves_.empty());
}

}  // namespace
}  // namespace mg::ui
