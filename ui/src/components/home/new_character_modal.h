#pragma once
// The dialog that asks for a new character's name and metatype and hands the built record to its
// parent; it calls no host command and changes no store.

#include "framework/hooks.h"
#include "framework/vnode.h"
#include "src/store/character/character_state.h"

namespace mg::ui {

struct NewCharacterModalProps {
  Callback<void()> on_close;
  Callback<void(CharacterState)> on_create;

  bool operator==(const NewCharacterModalProps&) const = default;
};

VNode NewCharacterModal(const NewCharacterModalProps& props);

}  // namespace mg::ui
