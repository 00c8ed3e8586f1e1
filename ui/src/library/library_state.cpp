#include "src/library/library_state.h"

#include <string_view>
#include <unordered_map>
#include <utility>

namespace mg::ui {

namespace {

// The held entry equal to `entry`: at the same place in the common case, else found by id.
class HeldEntries {
 public:
  explicit HeldEntries(const std::vector<SharedSummary>& held) : held_(held) {}

  SharedSummary take(std::size_t position, CharacterSummary&& entry) {
    if (position < held_.size() && *held_[position] == entry) return held_[position];
    if (by_id_.empty()) index();
    if (const auto found = by_id_.find(entry.id); found != by_id_.end()) {
      for (const SharedSummary& held : found->second) {
        if (*held == entry) return held;
      }
    }
    return std::make_shared<const CharacterSummary>(std::move(entry));
  }

 private:
  struct UuidHash {
    std::size_t operator()(const Uuid& id) const {
      return std::hash<std::string_view>{}(
          std::string_view(reinterpret_cast<const char*>(id.bytes.data()), id.bytes.size()));
    }
  };

  void index() {
    by_id_.reserve(held_.size());
    for (const SharedSummary& held : held_) by_id_[held->id].push_back(held);
  }

  const std::vector<SharedSummary>& held_;
  std::unordered_map<Uuid, std::vector<SharedSummary>, UuidHash> by_id_;
};

}  // namespace

// Built beside the current value rather than from a copy of it: the old entries are not copied
// only to be thrown away.
void LibraryStore::set_summaries(std::vector<CharacterSummary> summaries) {
  const LibraryState& now = value();
  HeldEntries held(now.summaries);
  std::vector<SharedSummary> entries;
  entries.reserve(summaries.size());
  for (std::size_t i = 0; i < summaries.size(); ++i) {
    entries.push_back(held.take(i, std::move(summaries[i])));
  }
  replace({std::move(entries), "", now.create_error, now.import_error, now.card_errors});
}

void LibraryStore::fail_listing(std::string text) {
  update([&](LibraryState& state) { state.listing_error = std::move(text); });
}

void LibraryStore::add_summary(CharacterSummary summary) {
  update([&](LibraryState& state) {
    state.summaries.push_back(std::make_shared<const CharacterSummary>(std::move(summary)));
  });
}

void LibraryStore::remove_summary(const Uuid& id) {
  update([&](LibraryState& state) {
    std::erase_if(state.summaries, [&](const SharedSummary& entry) { return entry->id == id; });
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
