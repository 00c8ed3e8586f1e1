#pragma once
// The page side of the command buffer: a script object that keeps the document nodes by id and
// applies a batch of operations (`apply(words, bytes)`); `node(id)` hands one node out.

#include <emscripten/val.h>

namespace mg::ui::browser {

// The interpreter (created on first use); the body has the id `kBodyId`.
emscripten::val& dom_interpreter();
inline constexpr unsigned kBodyId = 1;

}  // namespace mg::ui::browser
