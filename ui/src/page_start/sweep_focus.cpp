#include "src/page_start/sweep_focus.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace mg::ui {
namespace {

using emscripten::val;

// The hold is the band's own inline play state: taking it away gives the stylesheet's back,
// which stays held where the desktop asks for less motion.
void follow_focus() {
  const val document = val::global("document");
  const val band = document.call<val>("querySelector", val(".crt-sweep"));
  if (band.isNull()) return;
  const bool focused = document.call<bool>("hasFocus");
  band["style"].set("animationPlayState", val(focused ? "" : "paused"));
}

// The window's own focus and blur; those of its fields do not reach a listener on the window.
void on_window_focus_change(val /*event*/) { follow_focus(); }

}  // namespace

void hold_sweep_without_focus() {
  const val window = val::global("window");
  const val listener = val::module_property("mgWindowFocusChange");
  window.call<void>("addEventListener", val("focus"), listener);
  window.call<void>("addEventListener", val("blur"), listener);
  follow_focus();
}

}  // namespace mg::ui

EMSCRIPTEN_BINDINGS(marrowgate_sweep_focus) {
  emscripten::function("mgWindowFocusChange", &mg::ui::on_window_focus_change);
}
