/*
 * Implements the library store's operations, each as a single update of the state. The summaries
 * list and the error texts are kept side by side, and the card errors are keyed by the formatted
 * id.
 */
#include "src/store/library/library_state.h"

#include <utility>

namespace mg::ui {

void LibraryStore::set_summaries(std::vector<CharacterSummary> summaries) {
  update([&](LibraryState& state) {
    state.summaries = std::move(summaries);
    // A successful listing also clears any earlier listing failure.
    state.listing_error.clear();
  });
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
    // The card error for the removed id is dropped along with its summaries, using the same
    // formatted key that set_card_error writes.
    state.card_errors.erase(format_uuid(id));
  });
}

void LibraryStore::set_create_error(std::string text) {
  update([&](LibraryState& state) { state.create_error = std::move(text); });
}

void LibraryStore::set_import_error(std::string text) {
  update([&](LibraryState& state) { state.import_error = std::move(text); });
}

void LibraryStore::set_card_error(const Uuid& id, std::string text) {
  update([&](LibraryState& state) {
    // An empty text removes that card's entry instead of storing an empty message.
    if (text.empty()) {
      state.card_errors.erase(format_uuid(id));
    } else {
      state.card_errors[format_uuid(id)] = std::move(text);
    }
  });
}

void LibraryStore::clear_action_errors() {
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
