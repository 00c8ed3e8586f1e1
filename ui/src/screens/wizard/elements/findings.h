#pragma once
// The findings context: the wizard frame runs the rule set on every render and provides the
// findings, in the rule set's order, around the current step page.

#include <vector>

#include "framework/context.h"
#include "src/rules/validation.h"

namespace mg::ui {

using Findings = std::vector<ValidationIssue>;

const Context<Findings>& findings_context();

// The findings provided above the calling component; the empty list when there is none.
const Findings& use_findings();

}  // namespace mg::ui
