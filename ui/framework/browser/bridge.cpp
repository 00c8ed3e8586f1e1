#include "framework/browser/bridge.h"

#include <emscripten/bind.h>

#include <utility>

#include "framework/panic.h"

namespace mg::ui::browser {
namespace {

DispatchReceiver* g_dom = nullptr;
DispatchReceiver* g_page = nullptr;

// Receives `dispatch` (the module's entry) and `hostObject` (the name of the host's global API
// object, whose `invokeText` is the command call answering the result's JSON text).
constexpr const char* kBridgeSource = R"js(
  const types = ['click', 'input', 'change', 'keydown'];
  const textOf = (v) => (v === undefined || v === null) ? '' : String(v);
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
    dispatch(1, 0, index | keyFlags(event), textOf(target.value), textOf(event.key));
  });
  return {
    listen(root) {
      types.forEach((type, index) => root.addEventListener(type, (event) => {
        let node = event.target;
        while (node && node.__mg === undefined) node = node.parentNode;
        if (!node) return;
        const target = event.target;
        dispatch(0, node.__mg, index | (target.checked ? 16 : 0) | keyFlags(event),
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
        dispatch(3, id, handle, '', '');
      }, (error) => dispatch(3, id, -1, String(error), ''));
    },
    readText(id, handle) {
      const response = responses.get(handle);
      responses.delete(handle);
      Promise.resolve().then(() => response.text()).then(
          (text) => dispatch(4, id, 1, text, ''), (error) => dispatch(4, id, 0, String(error), ''));
    },
    dropResponse(handle) { responses.delete(handle); },
    setTimer(id, ms) { return setTimeout(() => dispatch(2, id, 0, '', ''), ms); },
    clearTimer(handle) { clearTimeout(handle); },
    // The result's text reaches the module as the host wrote it: the module reads it itself.
    invoke(id, command, argsJson) {
      let call;
      try {
        call = window[hostObject].invokeText(command, JSON.parse(argsJson));
      } catch (error) {
        call = Promise.reject(error);
      }
      Promise.resolve(call).then((text) => dispatch(5, id, 1, String(text), ''),
                                 (error) => dispatch(5, id, 0, JSON.stringify(String(error)), ''));
    },
  };
)js";

// The host's global API object on the page's window.
constexpr const char* kHostObject = "marrowgate";

void dispatch(int kind, int id, int flag, std::string text, std::string key) {
  run_entry("mgDispatch", [&] {
    const auto what = static_cast<Dispatch>(kind);
    DispatchReceiver* receiver =
        (what == Dispatch::Event || what == Dispatch::DocumentEvent) ? g_dom : g_page;
    if (receiver) receiver->receive(what, id, flag, std::move(text), std::move(key));
  });
}

}  // namespace

emscripten::val& bridge() {
  static emscripten::val object = [] {
    emscripten::val make = emscripten::val::global("Function")
                               .new_(emscripten::val("dispatch"), emscripten::val("hostObject"),
                                     emscripten::val(kBridgeSource));
    return make(emscripten::val::module_property("mgDispatch"), emscripten::val(kHostObject));
  }();
  return object;
}

void set_dom_receiver(DispatchReceiver* receiver) { g_dom = receiver; }
void set_page_receiver(DispatchReceiver* receiver) { g_page = receiver; }

}  // namespace mg::ui::browser

EMSCRIPTEN_BINDINGS(marrowgate_dispatch) {
  emscripten::function("mgDispatch", &mg::ui::browser::dispatch);
}
