#pragma once
// A host action that must not start again while its answer is awaited: a second click would
// create a second character or stack a second file dialog. The page runs on one event loop, so
// a flag suffices.

namespace mg::ui {

class OneAtATime {
 public:
  // Starts a run: false while the previous one has not ended.
  bool begin() {
    if (busy_) return false;
    busy_ = true;
    return true;
  }
  // Ends the run, once its answer has arrived.
  void end() { busy_ = false; }

 private:
  bool busy_ = false;
};

}  // namespace mg::ui
