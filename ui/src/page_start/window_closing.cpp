/*
 * Hooks the closing handler to the window: EMSCRIPTEN_BINDINGS exports on_window_closing as the
 * module property mgWindowClosing, and listen_for_window_closing looks that property up and adds
 * it as the listener for marrowgate-close.
 */
#include "src/page_start/window_closing.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "framework/panic.h"
#include "src/screens/wizard/frame/auto_save.h"

namespace mg::ui {
namespace {

// The listener gets the event, which says nothing more.
void on_window_closing(emscripten::val /*event*/) {
  run_entry("mgWindowClosing", [] { flush_open_character(); });
}

}  // namespace

void listen_for_window_closing() {
  emscripten::val::global("window").call<void>("addEventListener",
                                               emscripten::val("marrowgate-close"),
                                               emscripten::val::module_property("mgWindowClosing"));
}

}  // namespace mg::ui

// Bindings are registered at module start, before main, so the property exists by the time the
// listener is added.
EMSCRIPTEN_BINDINGS(marrowgate_window_closing) {
  emscripten::function("mgWindowClosing", &mg::ui::on_window_closing);
}
