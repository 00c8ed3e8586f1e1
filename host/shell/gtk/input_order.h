#pragma once
// Keeps the user's input in order on its way into the page. The web view hands the page one key
// at a time, each once the previous one is handled, while a click goes on through a queue of its
// own: when the page is slow to paint, a click overtakes the keys typed before it and moves the
// focus before they land. So a button press or release waits here until the page has reported
// every key handed on before it, and everything that comes after a waiting event waits behind
// it.
// No clock gives up on a page that works through its keys: one starved of the CPU may go seconds
// without handling a key and still have them all. When the page has reported nothing for
// `bound`, it is asked for its count instead. A page that cannot tell (the key counter is not
// there: the page is not ours or not loaded yet) owes nothing; one that answers again and again
// for `idle_bound` while it takes in no key is running idle, and the keys never reached it (they
// went to the window). A page that is gone is `restart`ed.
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
  InputOrder(std::chrono::milliseconds bound, std::chrono::milliseconds idle_bound,
             std::function<void(Event)> deliver)
      : bound_(bound), idle_bound_(idle_bound), deliver_(std::move(deliver)) {}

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
    idle_since_.reset();
    release();
  }

  // The page's answer to a question sent once `check_due` came: its count, or nothing when it
  // has no key counter. Answers whether to ask again (after a short pause): an answer that shows
  // progress only starts the bound anew, and a page that answers without progress is asked
  // until it has done so for the idle bound. The answer can come before a key that the web view
  // hands on a moment later, so one answer alone is no proof.
  bool page_answered(std::optional<std::uint64_t> count, Clock::time_point now) {
    if (!count) {
      write_off(now);
      return false;
    }
    const std::uint64_t before = seen_;
    keys_seen(*count, now);
    if (seen_ != before || owed() == 0) return false;
    if (!idle_since_) idle_since_ = now;
    if (now - *idle_since_ < idle_bound_) return true;
    write_off(now);
    return false;
  }

  // A new page counts its keys from zero, and a page that is gone owes nothing; what waited
  // for the old one goes on.
  void restart(Clock::time_point now) {
    handed_ = seen_ = written_off_ = 0;
    idle_since_.reset();
    waiting_since_ = now;
    release();
  }

  // Whether the page has everything handed to it: nothing is held, and every key handed on has
  // been reported or written off.
  bool settled() const { return held_.empty() && owed() == 0; }

  // When to ask the page for its count: once it has reported nothing for the bound while
  // something waits for its keys (a held event, or a caller of `settled` when `awaited`).
  std::optional<Clock::time_point> check_due(bool awaited) const {
    if (held_.empty() && !(awaited && owed() > 0)) return std::nullopt;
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

  void write_off(Clock::time_point now) {
    written_off_ += owed();
    idle_since_.reset();
    waiting_since_ = now;
    release();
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
  std::chrono::milliseconds idle_bound_;
  std::function<void(Event)> deliver_;
  std::deque<Held> held_;
  std::uint64_t handed_ = 0;       // key presses handed on since the page loaded
  std::uint64_t seen_ = 0;         // of them, the page has reported this many
  std::uint64_t written_off_ = 0;  // and this many were given up on
  // The first of the page's answers since its last progress.
  std::optional<Clock::time_point> idle_since_;
  Clock::time_point waiting_since_{};
};

}  // namespace mg::host::shell
