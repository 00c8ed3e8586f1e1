#include "src/store/library/library_state.h"

#include <utility>

namespace mg::ui {

void LibraryStore::set_summaries(std::vector<CharacterSummary> summaries) {
  replace(LibraryState{std::move(summaries)});
}

void LibraryStore::add_summary(CharacterSummary summary) {
  update([&](LibraryState& state) { state.summaries.push_back(std::move(summary)); });
}

void LibraryStore::remove_summary(const Uuid& id) {
  update([&](LibraryState& state) {
    std::erase_if(state.summaries, [&](const CharacterSummary& entry) { return entry.id == id; });
  });
}

LibraryStore& library_store() {
  static LibraryStore store;
  return store;
}

}  // namespace mg::ui
