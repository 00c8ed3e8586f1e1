// The findings context as the step pages read it.

#include "src/screens/wizard/elements/findings.h"

#include <gtest/gtest.h>

#include "framework/component.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

// Renders the number of findings that use_findings reads from the nearest provided context.
VNode FindingCount() { return h("p", {}, std::to_string(use_findings().size())); }

// With no provider above the component, use_findings yields an empty list, not a failure.
TEST(Findings, AnAbsentContextReadsAsTheEmptyList) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), component(FindingCount));
  EXPECT_EQ(dom.html(), "<body><p>0</p></body>");
}

TEST(Findings, ThePageReadsTheProvidedListAndFollowsItsChanges) {
  MemoryDom dom;
  Renderer renderer(dom);
  const Findings two = {{Severity::Block, WizardStep::Step2Priorities, "a"},
                        {Severity::Advisory, WizardStep::Step3Qualities, "b"}};
  renderer.render(dom.body(), provide(findings_context(), two, {component(FindingCount)}));
  EXPECT_EQ(dom.html(), "<body><p>2</p></body>");
  // Rendering again with a new provided value updates the count from 2 to 0. Readers see the
  // latest list, not the one that was first provided.
  renderer.render(dom.body(), provide(findings_context(), Findings{}, {component(FindingCount)}));
  EXPECT_EQ(dom.html(), "<body><p>0</p></body>");
}

}  // namespace
}  // namespace mg::ui
