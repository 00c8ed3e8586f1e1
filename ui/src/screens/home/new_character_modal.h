#pragma once
// The dialog that asks for a new character's name and metatype and hands the built record to its
// parent; it calls no host command and changes no store. It holds the keyboard focus while it
// is open: the Name field gets it on opening, Tab and Shift+Tab cycle through its four controls,
// and "New Character" gets it back when the dialog closes.

#include <string>
#include <string_view>

#include "framework/hooks.h"
#include "framework/vnode.h"
#include "src/record/character_state.h"

namespace mg::ui {

struct NewCharacterModalProps {
  Callback<void()> on_close;
  Callback<void(CharacterState)> on_create;
  std::string error;  // why the last Create failed, in plain words; empty when it did not

  bool operator==(const NewCharacterModalProps&) const = default;
};

VNode NewCharacterModal(const NewCharacterModalProps& props);

// The metatype a choice of the dialog's select stands for; anything unknown is Human.
MetatypeId metatype_from_choice(std::string_view value);

// The selectors of the controls the focus moves to.
inline constexpr const char* kNameFieldSelector = "#char-name";
inline constexpr const char* kCreateButtonSelector = ".modal-actions .btn-primary";
inline constexpr const char* kNewCharacterSelector = ".header-actions .btn-primary";

}  // namespace mg::ui
