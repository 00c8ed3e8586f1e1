#pragma once
// The page half of the browser backends: one script object that listens, fetches, sets timers
// and calls the host, and two exported entries through which the page answers: `mgDispatch` for
// fetches, timers and the host's answers, and a plain numeric entry for user events, whose texts
// the page writes straight into the module's memory (an event is the commonest call, and
// converting its texts as script strings cost a malloc and a free each). No script function is
// made per handler or per call.

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "framework/browser/page_protocol.h"  // generated: Dispatch, EventFlag

namespace mg::ui::browser {

// The script object (created on first use).
emscripten::val& bridge();

// The receiver of the dispatch entry, set by the page facilities.
class DispatchReceiver {
 public:
  virtual ~DispatchReceiver() = default;
  // The text is the receiver's to keep.
  virtual void receive(Dispatch kind, int id, int flag, std::string text) = 0;
};
void set_page_receiver(DispatchReceiver* receiver);

// The receiver of user events, set by the document.
class EventReceiver {
 public:
  virtual ~EventReceiver() = default;
  // `target` is the routed element's id, or 0 for a document-level event; `flag` holds the
  // EventFlag bits. The texts live until the call returns.
  virtual void receive_event(int target, int flag, std::string_view value,
                             std::string_view key) = 0;
};
void set_event_receiver(EventReceiver* receiver);

}  // namespace mg::ui::browser
