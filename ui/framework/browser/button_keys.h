#pragma once
// Keys for elements that act as buttons without being one (the button role on a div): the
// browser gives only a native button its Enter and Space.

#include <emscripten/val.h>

namespace mg::ui::browser {

// Below `root`, Enter and Space on a focused element of the button role click it once per
// press, as they do a native button; Space then does not scroll the page. An element marked
// aria-disabled is left alone.
void press_role_buttons_by_key(const emscripten::val& root);

}  // namespace mg::ui::browser
