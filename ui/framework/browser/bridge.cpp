#include "framework/browser/bridge.h"

#include <emscripten/bind.h>
#include <emscripten/em_asm.h>
#include <emscripten/emscripten.h>

#include <utility>
#include <vector>

#include "framework/panic.h"

namespace mg::ui::browser {
namespace {

EventReceiver* g_events = nullptr;
DispatchReceiver* g_page = nullptr;
// Where the page writes an event's texts; it grows when the page asks for more room.
std::vector<char> g_inbox;

// Receives `dispatch` (the module's entry for answers), `hostObject` (the name of the host's
// global API object, whose `invokeText` is the command call answering the result's JSON text),
// `event` and `reserve` (the event entry and the one that makes room in the inbox) and `heap`
// (the module's memory as bytes, which is a new array once the memory grows).
constexpr const char* kBridgeSource = R"js(
  const types = ['click', 'input', 'change', 'keydown'];
  const textOf = (v) => (v === undefined || v === null) ? '' : String(v);
  const encoder = new TextEncoder();
  let inbox = 0;
  let room = 0;
  // Writes `text` as UTF-8 at `at` and returns its length in bytes; short ASCII texts byte by
  // byte, as an encoder call costs more. A UTF-16 unit takes at most three bytes.
  const put = (bytes, at, text) => {
    const length = text.length;
    for (let i = 0; i < length; i++) {
      const c = text.charCodeAt(i);
      if (c > 127) return encoder.encodeInto(text, bytes.subarray(at, at + 3 * length)).written;
      bytes[at + i] = c;
    }
    return length;
  };
  const post = (target, flag, value, key) => {
    const need = 3 * (value.length + key.length);
    if (need > room) {
      room = Math.max(need, 2 * room, 256);
      inbox = reserve(room);
    }
    const bytes = heap();
    const valueLength = put(bytes, inbox, value);
    event(target, flag, valueLength, put(bytes, inbox + valueLength, key));
  };
  // Inputs whose keys edit text; the other types are buttons, boxes and pickers.
  const notText = ['button', 'checkbox', 'color', 'file', 'hidden', 'image', 'radio', 'range',
                   'reset', 'submit'];
  const textEntry = (t) => t instanceof HTMLTextAreaElement ||
      (t instanceof HTMLInputElement && !notText.includes(t.type)) ? 32 : 0;
  const keyFlags = (event) => textEntry(event.target) | (event.shiftKey ? 64 : 0);
  const responses = new Map();
  let nextResponse = 1;
  const documentListeners = types.map((type, index) => (event) => {
    const target = event.target || {};
    post(0, index | keyFlags(event), textOf(target.value), textOf(event.key));
  });
  return {
    // The later clicks of one multi-click sequence (`detail` above 1) reach only the control
    // that its first click hit: the first click may have removed its control, moved another
    // under the pointer or opened another screen. Clicks from the keyboard have `detail` 0.
    listen(root) {
      let sequenceControl = null;
      const outsideSequence = (event, node) => {
        if (event.type !== 'click') return false;
        if (event.detail <= 1) sequenceControl = node;
        return node !== sequenceControl;
      };
      types.forEach((type, index) => root.addEventListener(type, (event) => {
        let node = event.target;
        while (node && node.__mg === undefined) node = node.parentNode;
        if (outsideSequence(event, node) || !node) return;
        const target = event.target;
        post(node.__mg, index | (target.checked ? 16 : 0) | keyFlags(event),
             textOf(target.value), textOf(event.key));
      }));
    },
    listenOnDocument(index, on) {
      if (on) document.addEventListener(types[index], documentListeners[index]);
      else document.removeEventListener(types[index], documentListeners[index]);
    },
    fetch(id, url) {
      Promise.resolve().then(() => fetch(new Request(url))).then((response) => {
        const handle = nextResponse++;
        responses.set(handle, response);
        dispatch(3, id, handle, '');
      }, (error) => dispatch(3, id, -1, String(error)));
    },
    readText(id, handle) {
      const response = responses.get(handle);
      responses.delete(handle);
      Promise.resolve().then(() => response.text()).then(
          (text) => dispatch(4, id, 1, text), (error) => dispatch(4, id, 0, String(error)));
    },
    dropResponse(handle) { responses.delete(handle); },
    setTimer(id, ms) { return setTimeout(() => dispatch(2, id, 0, ''), ms); },
    clearTimer(handle) { clearTimeout(handle); },
    // The result's text reaches the module as the host wrote it (flag 1), the module reads it
    // itself; a refusal's text as it is (flag 0).
    invoke(id, command, argsJson) {
      let call;
      try {
        call = window[hostObject].invokeText(command, JSON.parse(argsJson));
      } catch (error) {
        call = Promise.reject(error);
      }
      Promise.resolve(call).then((text) => dispatch(5, id, 1, String(text)),
                                 (error) => dispatch(5, id, 0, String(error)));
    },
  };
)js";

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
    EM_ASM({ Module['mgHeapBytes'] = () => HEAPU8; });
    val make = val::global("Function").new_(val("dispatch"), val("hostObject"), val("event"),
                                            val("reserve"), val("heap"), val(kBridgeSource));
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
