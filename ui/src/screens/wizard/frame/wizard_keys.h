#pragma once
// The wizard's three keys: "ArrowRight" moves on as Next would, "ArrowLeft" back as Back would,
// and "Escape" leaves for the library. Every other key is ignored. In a field that takes typed
// text the two arrows belong to the caret and switch no step; Escape leaves from anywhere.

#include <optional>
#include <string_view>

#include "src/screens/wizard/elements/findings.h"
#include "src/ui_state/ui_state.h"

namespace mg::ui {

// Where `key` pressed on `current` with these findings leads; none when it does nothing.
// `in_text_entry` tells whether the focus is in a field that takes typed text.
std::optional<WizardStep> key_target(std::string_view key, bool in_text_entry, WizardStep current,
                                     const Findings& findings);

}  // namespace mg::ui
