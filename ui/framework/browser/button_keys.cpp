/*
 * Compiles the generated button-keys script into a function with one parameter, `root`, and calls
 * it once with the given root.
 */
#include "framework/browser/button_keys.h"

#include "page_script_sources.h"  // generated from page_scripts/*.js

namespace mg::ui::browser {

void press_role_buttons_by_key(const emscripten::val& root) {
  emscripten::val::global("Function")
      .new_(emscripten::val("root"), emscripten::val(page_script_sources::button_keys))(root);
}

}  // namespace mg::ui::browser
