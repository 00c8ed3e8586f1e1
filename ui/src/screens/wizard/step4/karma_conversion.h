#pragma once
// The row that converts karma into nuyen, 2,000 nuyen a karma.

#include "framework/vnode.h"
#include "src/record/character_state.h"
#include "src/record/character_store.h"

namespace mg::ui {

// div.attr-row: "Convert karma", the converted karma, "-" (bound 0) and "+" (the store stops it
// before the nuyen total would overflow) and the nuyen it brings.
VNode karma_conversion_row(const KarmaBudget& karma, CharacterStore& store);

}  // namespace mg::ui
