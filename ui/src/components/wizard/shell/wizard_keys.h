#pragma once
// The wizard's three keys: "ArrowRight" moves on as Next would, "ArrowLeft" back as Back would,
// and "Escape" leaves for the library. Every other key is ignored.

#include <optional>
#include <string_view>

#include "src/components/wizard/elements/findings.h"
#include "src/store/ui/ui_state.h"

namespace mg::ui {

// Where `key` pressed on `current` with these findings leads; none when it does nothing.
std::optional<WizardStep> key_target(std::string_view key, WizardStep current,
                                     const Findings& findings);

}  // namespace mg::ui
