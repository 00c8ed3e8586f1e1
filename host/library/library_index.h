#pragma once
// The library index held in memory: its entries in stored order, each kept with its text in the
// file's layout and in the listing's (each written when first needed), so a change rewrites
// `library.json` and a listing answers by joining texts already written instead of writing every
// entry again.

#include <string>
#include <string_view>
#include <vector>

#include "host/json/writer.h"
#include "host/library/character_summary.h"

namespace mg::host {

class LibraryIndex {
 public:
  LibraryIndex() = default;
  explicit LibraryIndex(LibraryList list);

  LibraryList entries() const;

  // Ids compare as host/library/character_id.h says: one UUID in two text forms is one id.

  // Replaces the first entry with the same id, in place, or appends the entry. Answers the id as
  // the replaced entry held it (empty when the entry was appended).
  std::string put(CharacterSummary entry);
  // Drops every entry with the id; answers their ids as they held them.
  std::vector<std::string> remove(std::string_view id);
  // The id as the first entry with the same id holds it; empty when there is none.
  std::string stored_id(std::string_view id) const;
  // Whether an entry holds the id in exactly that text.
  bool lists(std::string_view stored) const;

  // The entries in that layout: pretty is the whole content of `library.json`, compact the
  // listing's answer.
  std::string text(json::Layout layout);

 private:
  struct Entry {
    CharacterSummary summary;
    std::string pretty;   // at level 1 of the file; empty until needed
    std::string compact;  // empty until needed
  };

  std::vector<Entry> entries_;
};

}  // namespace mg::host
