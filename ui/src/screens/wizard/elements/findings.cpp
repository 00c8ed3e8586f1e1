/*
 * Holds the single findings context and a reader that falls back to a shared empty list.
 */
#include "src/screens/wizard/elements/findings.h"

namespace mg::ui {

const Context<Findings>& findings_context() {
  static const Context<Findings> context;
  return context;
}

const Findings& use_findings() {
  static const Findings none;
  // Null when no provider is above the caller.
  const Findings* provided = use_context(findings_context());
  return provided ? *provided : none;
}

}  // namespace mg::ui
