#pragma once
// Keeps the user's input in order on its way into the page. The web view hands the page one key
// at a time, each once the previous one is handled, while a click goes on through a queue of its
// own: when the page is slow to paint, a click overtakes the keys typed before it and moves the
// focus before they land. So a button press or release waits here until the page has reported
// every key handed on before it, and everything that comes after a waiting event waits behind
// it. The page may never report a key (the page is not ours or not loaded yet, the key went to
// the window): when the page makes no progress for `bound`, the keys it owes are written off and
// the queue goes on.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

namespace mg::host::shell {

enum class InputKind {
  key_press,    // reaches the page as one keydown
  button,       // a pointer button's press (single, double or triple) or release
  other_input,  // key releases, motion and scrolling: kept in order, never waited for
};

template <class Event>
class InputOrder {
 public:
  using Clock = std::chrono::steady_clock;

  // `deliver` hands a held event on; it may be called from any of the calls below.
  InputOrder(std::chrono::milliseconds bound, std::function<void(Event)> deliver)
      : bound_(bound), deliver_(std::move(deliver)) {}

  // Whether an event that just came may go on at once; a key press that may is counted as
  // handed on. When it may not, the caller passes it to `hold`.
  bool admit(InputKind kind) {
    if (!held_.empty() || must_wait(kind)) return false;
    if (kind == InputKind::key_press) ++handed_;
    return true;
  }

  void hold(Event event, InputKind kind, Clock::time_point now) {
    if (held_.empty()) waiting_since_ = now;
    held_.push_back({std::move(event), kind});
  }

  // The page's count of the keys it has received since it loaded. It is never taken for more
  // than were handed on: a count from the page before is no sign of this one's progress.
  void keys_seen(std::uint64_t count, Clock::time_point now) {
    if (count > handed_) count = handed_;
    if (count <= seen_) return;
    seen_ = count;
    // A key written off may still arrive; it no longer counts as owed twice.
    if (seen_ + written_off_ > handed_) written_off_ = handed_ - seen_;
    waiting_since_ = now;
    release();
  }

  // Call at the deadline (or later): the keys the page still owes are written off.
  void expire(Clock::time_point now) {
    const auto due = deadline();
    if (!due || now < *due) return;
    written_off_ += owed();
    waiting_since_ = now;
    release();
  }

  // A new page counts its keys from zero; what waited for the old one goes on.
  void restart(Clock::time_point now) {
    handed_ = seen_ = written_off_ = 0;
    waiting_since_ = now;
    release();
  }

  // Whether the page has everything handed to it: nothing is held, and every key handed on has
  // been reported or written off.
  bool settled() const { return held_.empty() && owed() == 0; }

  // When the events held now go on even if the page reports nothing more.
  std::optional<Clock::time_point> deadline() const {
    if (held_.empty()) return std::nullopt;
    return waiting_since_ + bound_;
  }

 private:
  struct Held {
    Event event;
    InputKind kind;
  };

  std::uint64_t owed() const {
    const std::uint64_t accounted = seen_ + written_off_;
    return handed_ > accounted ? handed_ - accounted : 0;
  }

  // A button waits while keys handed on before it are still owed; nothing else waits by itself.
  bool must_wait(InputKind kind) const { return kind == InputKind::button && owed() > 0; }

  // Hands on the held events in order, up to a button that must still wait. Each leaves the
  // queue before it goes on, so an event that comes meanwhile still queues behind the rest.
  void release() {
    while (!held_.empty() && !must_wait(held_.front().kind)) {
      Held next = std::move(held_.front());
      held_.pop_front();
      if (next.kind == InputKind::key_press) ++handed_;
      deliver_(std::move(next.event));
    }
  }

  std::chrono::milliseconds bound_;
  std::function<void(Event)> deliver_;
  std::deque<Held> held_;
  std::uint64_t handed_ = 0;       // key presses handed on since the page loaded
  std::uint64_t seen_ = 0;         // of them, the page has reported this many
  std::uint64_t written_off_ = 0;  // and this many were given up on at a deadline
  Clock::time_point waiting_since_{};
};

}  // namespace mg::host::shell
