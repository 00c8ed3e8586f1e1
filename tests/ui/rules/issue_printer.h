#pragma once
// Readable findings in test failures.

#include <ostream>

#include "src/rules/validation.h"

namespace mg::ui {

inline void PrintTo(const ValidationIssue& issue, std::ostream* out) {
  *out << (issue.severity == Severity::Block ? "Block" : "Advisory") << " step "
       << static_cast<int>(issue.step) << " \"" << issue.message << "\"";
}

}  // namespace mg::ui
