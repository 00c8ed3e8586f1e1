#include "src/library/library_state.h"

#include <utility>

namespace mg::ui {

// Built beside the current value rather than from a copy of it: the old entries are not copied
// only to be thrown away.
void LibraryStore::set_summaries(std::vector<CharacterSummary> summaries) {
  const LibraryState& now = value();
  replace({std::move(summaries), "", now.create_error, now.import_error, now.card_errors});
}

void LibraryStore::fail_listing(std::string text) {
  update([&](LibraryState& state) { state.listing_error = std::move(text); });
}

void LibraryStore::add_summary(CharacterSummary summary) {
  update([&](LibraryState& state) { state.summaries.push_back(std::move(summary)); });
}

void LibraryStore::remove_summary(const Uuid& id) {
  update([&](LibraryState& state) {
    std::erase_if(state.summaries, [&](const CharacterSummary& entry) { return entry.id == id; });
    state.card_errors.erase(format_uuid(id));
  });
}

void LibraryStore::set_create_error(std::string text) {
  update([&](LibraryState& state) { state.create_error = std::move(text); });
}

void LibraryStore::set_import_error(std::string text) {
  update([&](LibraryState& state) { state.import_error = std::move(text); });
}

// Every action of a card clears its failure first; with none shown, the whole library is not
// copied and compared for nothing.
void LibraryStore::set_card_error(const Uuid& id, std::string text) {
  std::string key = format_uuid(id);
  if (text.empty() && !value().card_errors.contains(key)) return;
  update([&](LibraryState& state) {
    if (text.empty()) {
      state.card_errors.erase(key);
    } else {
      state.card_errors[std::move(key)] = std::move(text);
    }
  });
}

void LibraryStore::clear_action_errors() {
  const LibraryState& now = value();
  if (now.create_error.empty() && now.import_error.empty() && now.card_errors.empty()) return;
  update([](LibraryState& state) {
    state.create_error.clear();
    state.import_error.clear();
    state.card_errors.clear();
  });
}

LibraryStore& library_store() {
  static LibraryStore store;
  return store;
}

}  // namespace mg::ui
