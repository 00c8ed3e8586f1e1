#include "framework/browser/bridge.h"

#include <emscripten/bind.h>
#include <emscripten/em_asm.h>
#include <emscripten/emscripten.h>

#include <utility>
#include <vector>

#include "framework/panic.h"
#include "page_script_sources.h"  // generated from page_scripts/*.js

namespace mg::ui::browser {
namespace {

EventReceiver* g_events = nullptr;
DispatchReceiver* g_page = nullptr;
// Where the page writes an event's texts; it grows when the page asks for more room.
std::vector<char> g_inbox;

// The host's global API object on the page's window.
constexpr const char* kHostObject = "marrowgate";

void dispatch(int kind, int id, int flag, std::string text) {
  run_entry("mgDispatch", [&] {
    if (g_page) g_page->receive(static_cast<Dispatch>(kind), id, flag, std::move(text));
  });
}

}  // namespace

emscripten::val& bridge() {
  static emscripten::val object = [] {
    using emscripten::val;
    // The glue's own view of the memory, which it replaces when the memory grows.
    // The formatter would split the arrow of the script inside.
    // clang-format off
    EM_ASM({ Module['mgHeapBytes'] = () => HEAPU8; });
    // clang-format on
    val make = val::global("Function")
                   .new_(val("dispatch"), val("hostObject"), val("event"), val("reserve"),
                         val("heap"), val(page_script_sources::bridge));
    return make(val::module_property("mgDispatch"), val(kHostObject),
                val::module_property("_mgEvent"), val::module_property("_mgInbox"),
                val::module_property("mgHeapBytes"));
  }();
  return object;
}

void set_event_receiver(EventReceiver* receiver) { g_events = receiver; }
void set_page_receiver(DispatchReceiver* receiver) { g_page = receiver; }

}  // namespace mg::ui::browser

// The event entries, called by the page as plain exports: numbers only, no conversions.
extern "C" {

EMSCRIPTEN_KEEPALIVE char* mgInbox(int size) {
  mg::ui::browser::g_inbox.resize(static_cast<std::size_t>(size));
  return mg::ui::browser::g_inbox.data();
}

EMSCRIPTEN_KEEPALIVE void mgEvent(int target, int flag, int value_length, int key_length) {
  mg::ui::run_entry("mgEvent", [&] {
    using namespace mg::ui::browser;
    if (!g_events) return;
    const std::string_view texts(g_inbox.data(), g_inbox.size());
    const auto value_size = static_cast<std::size_t>(value_length);
    g_events->receive_event(target, flag, texts.substr(0, value_size),
                            texts.substr(value_size, static_cast<std::size_t>(key_length)));
  });
}

}  // extern "C"

EMSCRIPTEN_BINDINGS(marrowgate_dispatch) {
  emscripten::function("mgDispatch", &mg::ui::browser::dispatch);
}
