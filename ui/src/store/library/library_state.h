#pragma once
// The library store: the characters as the host last listed them, in its order, plus those
// created since. It lives as long as the page, is never persisted, and changes only through its
// three operations, notifying only real changes.

#include <vector>

#include "framework/store.h"
#include "src/store/library/character_summary.h"

namespace mg::ui {

struct LibraryState {
  std::vector<CharacterSummary> summaries;

  bool operator==(const LibraryState&) const = default;
};

class LibraryStore : public Store<LibraryState> {
 public:
  void set_summaries(std::vector<CharacterSummary> summaries);
  void add_summary(CharacterSummary summary);
  // Drops every entry with this id, keeping the others in order.
  void remove_summary(const Uuid& id);

 private:
  using Store::replace;
  using Store::update;
};

// The page's one library store, empty on first use.
LibraryStore& library_store();

}  // namespace mg::ui
