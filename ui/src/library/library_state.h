#pragma once
// The library store: the characters as the host last listed them, in its order, plus those
// created since, and the failures of the library screen's commands and exports in plain words.
// It lives as long as the page, is never persisted, and notifies only real changes.

#include <map>
#include <string>
#include <vector>

#include "framework/store.h"
#include "src/library/character_summary.h"

namespace mg::ui {

struct LibraryState {
  // Never null. Compared by address: an unchanged entry keeps its object (see set_summaries).
  std::vector<SharedSummary> summaries;
  // Why the last listing could not be read, empty when it could; the screen shows it instead
  // of an empty library.
  std::string listing_error;
  std::string create_error;                        // the last failed Create, shown in the dialog
  std::string import_error;                        // the last failed Import, shown on the screen
  std::map<std::string, std::string> card_errors;  // a card's last failed action, by id text

  bool operator==(const LibraryState&) const = default;
};

class LibraryStore : public Store<LibraryState> {
 public:
  // A readable listing: replaces the entries and clears the listing failure. An entry equal to
  // one held keeps the held object, so a listing that repeats the library is no change and one
  // that changes an entry changes only that one.
  void set_summaries(std::vector<CharacterSummary> summaries);
  // An unreadable listing: the entries stay, the failure is shown instead of them.
  void fail_listing(std::string text);
  void add_summary(CharacterSummary summary);
  // Drops every entry with this id, keeping the others in order.
  void remove_summary(const Uuid& id);

  // Each sets or, with an empty text, clears one failure message.
  void set_create_error(std::string text);
  void set_import_error(std::string text);
  void set_card_error(const Uuid& id, std::string text);
  // Clears the failures of the screen's actions: create, import and every card's.
  void clear_action_errors();

 private:
  using Store::replace;
  using Store::update;
};

// The page's one library store, empty on first use.
LibraryStore& library_store();

}  // namespace mg::ui
