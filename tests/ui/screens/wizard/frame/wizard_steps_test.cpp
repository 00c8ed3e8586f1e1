// The wizard's step table: order, neighbours, labels and the page of each step.

#include "src/screens/wizard/frame/wizard_steps.h"

#include <gtest/gtest.h>

#include <iterator>

#include "framework/component.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "src/screens/wizard/step1/step1_role_history.h"
#include "src/screens/wizard/step2/step2_priorities.h"
#include "src/screens/wizard/step3/step3_qualities.h"
#include "src/screens/wizard/step4/step4_customization.h"
#include "src/screens/wizard/step5/step5_gear.h"
#include "src/screens/wizard/step6/step6_finishing.h"

namespace mg::ui {
namespace {

using S = WizardStep;

// The expected facts for one step: its index, neighbours, label and page function. A null page
// means no page of its own.
struct StepRow {
  WizardStep step;
  int index;
  std::optional<WizardStep> next;
  std::optional<WizardStep> prev;
  const char* label;
  VNode (*page)();
};

// Home comes first at index 0 with no neighbours and no page. The wizard steps follow in order,
// the first without a previous step and the last without a next one.
const StepRow kRows[] = {
    {S::Home, 0, std::nullopt, std::nullopt, "HOME", nullptr},
    {S::Step1RoleHistory, 1, S::Step2Priorities, std::nullopt, "1  ROLE & HISTORY",
     Step1RoleHistory},
    {S::Step2Priorities, 2, S::Step3Qualities, S::Step1RoleHistory, "2  PRIORITIES",
     Step2Priorities},
    {S::Step3Qualities, 3, S::Step4Customization, S::Step2Priorities, "3  QUALITIES",
     Step3Qualities},
    {S::Step4Customization, 4, S::Step5Gear, S::Step3Qualities, "4  CUSTOMIZATION",
     Step4Customization},
    {S::Step5Gear, 5, S::Step6Finishing, S::Step4Customization, "5  GEAR", Step5Gear},
    {S::Step6Finishing, 6, std::nullopt, S::Step5Gear, "6  FINISHING STEPS", Step6Finishing},
};

// wizard_steps() leaves Home out, so its i-th row is compared with kRows[i + 1].
TEST(WizardSteps, ListEveryStepOnceInOrder) {
  const auto steps = wizard_steps();
  ASSERT_EQ(steps.size() + 1, std::size(kRows));  // Home is no step of the wizard
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].step, kRows[i + 1].step) << i;
}

// Home is included here, so the lookups must also answer for it: index 0, no neighbours, label
// "HOME".
TEST(WizardSteps, GiveEachStepItsPositionNeighboursAndLabel) {
  for (const StepRow& row : kRows) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(step_index(row.step), row.index);
    EXPECT_EQ(next_step(row.step), row.next);
    EXPECT_EQ(prev_step(row.step), row.prev);
    EXPECT_EQ(step_label(row.step), row.label);
  }
}

// Only the component type is compared, not rendered output, so each step must map to its own page
// function. Home is skipped, having no page.
TEST(WizardSteps, RenderEachWizardStepAsItsOwnPage) {
  for (const StepRow& row : kRows) {
    if (!row.page) continue;
    SCOPED_TRACE(row.label);
    const VNode page = render_step(row.step);
    ASSERT_EQ(page.kind, VNode::Kind::Component);
    EXPECT_EQ(page.component->type(), component(row.page).component->type());
  }
}

TEST(WizardSteps, RenderHomeAsTheStandIn) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), render_step(WizardStep::Home));
  EXPECT_EQ(dom.html(), "<body><div class=\"step-content\">Step Home — coming soon</div></body>");
}

}  // namespace
}  // namespace mg::ui
