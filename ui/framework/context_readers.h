#pragma once
// The readers of the context one instance provides, in the order they first read it. Each reader
// is linked into the list through a link it owns, so joining and leaving cost the same however
// many components read the context. Internal to the framework.

namespace mg::ui {

class Instance;
class ContextReaders;

// Held by a reader; leaves its list when destroyed, so a reader that goes is never notified.
class ReaderLink {
 public:
  ReaderLink() = default;
  ReaderLink(const ReaderLink&) = delete;
  ReaderLink& operator=(const ReaderLink&) = delete;
  ~ReaderLink() { leave(); }

  bool linked() const { return list_ != nullptr; }
  inline void leave();

 private:
  friend class ContextReaders;
  ContextReaders* list_ = nullptr;
  ReaderLink* prev_ = nullptr;
  ReaderLink* next_ = nullptr;
  Instance* reader_ = nullptr;
};

class ContextReaders {
 public:
  ContextReaders() = default;
  ContextReaders(const ContextReaders&) = delete;
  ContextReaders& operator=(const ContextReaders&) = delete;
  ~ContextReaders() { clear(); }

  void add(ReaderLink& link, Instance& reader) {
    link.leave();
    link.list_ = this;
    link.reader_ = &reader;
    link.prev_ = tail_;
    link.next_ = nullptr;
    (tail_ ? tail_->next_ : head_) = &link;
    tail_ = &link;
  }

  // Unlinks every reader; their links stay valid and unlinked.
  void clear() {
    while (head_) head_->leave();
  }

  template <class F>
  void each(F&& visit) const {
    for (const ReaderLink* link = head_; link; link = link->next_) visit(*link->reader_);
  }

 private:
  friend class ReaderLink;
  ReaderLink* head_ = nullptr;
  ReaderLink* tail_ = nullptr;
};

void ReaderLink::leave() {
  if (!list_) return;
  (prev_ ? prev_->next_ : list_->head_) = next_;
  (next_ ? next_->prev_ : list_->tail_) = prev_;
  list_ = nullptr;
  prev_ = next_ = nullptr;
  reader_ = nullptr;
}

}  // namespace mg::ui
