#pragma once
// The page half of the browser backends: one script object that listens, fetches, sets timers
// and calls the host, and one exported entry, `mgDispatch`, through which everything the page
// has to tell the module comes back. No script function is made per handler or per call.

#include <emscripten/val.h>

#include <string>

namespace mg::ui::browser {

// What the page tells the module through the dispatch entry.
enum class Dispatch : int {
  Event = 0,          // id: node, flag: event type | checked << 4 | text entry << 5 | shift << 6,
                      // text: value, key: key
  DocumentEvent = 1,  // flag: event type | text entry << 5 | shift << 6, text: value, key: key
  Timer = 2,          // id: timer
  Fetched = 3,        // id: request, flag: response handle or -1, text: error text
  BodyRead = 4,       // id: request, flag: 1 when read, text: body or error text
  Answer = 5,         // id: call, text: the answer as JSON text
};

// The script object (created on first use).
emscripten::val& bridge();

// The receivers of the dispatch entry, set by the two backends.
class DispatchReceiver {
 public:
  virtual ~DispatchReceiver() = default;
  // The texts are the receiver's to keep.
  virtual void receive(Dispatch kind, int id, int flag, std::string text, std::string key) = 0;
};
void set_dom_receiver(DispatchReceiver* receiver);
void set_page_receiver(DispatchReceiver* receiver);

}  // namespace mg::ui::browser
