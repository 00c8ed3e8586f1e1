/*
 * Builds the interpreter by running the focus-keeper script and then the interpreter script as one
 * function body, and keeps the object that body returns.
 */
#include "framework/browser/dom_interpreter.h"

#include <string>

#include "page_script_sources.h"  // generated from page_scripts/*.js

namespace mg::ui::browser {

emscripten::val& dom_interpreter() {
  // A function-local static: it is built on the first call only, and every later call returns the
  // same object.
  static emscripten::val object =
      emscripten::val::global("Function")
          .new_(emscripten::val(std::string(page_script_sources::focus_keeper) +
                                page_script_sources::dom_interpreter))();
  return object;
}

}  // namespace mg::ui::browser
