/*
 * Keeps the library's entries in a vector in stored order, each beside two cached texts, one
 * pretty and one compact, that stay empty until text() first needs them. put, remove and stored_id
 * match ids through id_key, so two spellings of one id find the same entry, while lists compares
 * the stored text byte for byte. Any replacement installs a fresh Entry, so a cached text never
 * outlives the summary it was written from.
 */
#include "host/library/library_index.h"

#include <algorithm>

#include "host/library/character_id.h"
#include "host/library/summary_writer.h"

namespace mg::host {

LibraryIndex::LibraryIndex(LibraryList list) {
  entries_.reserve(list.size());
  // Each summary is moved in with both texts empty; none is written until the first listing.
  for (CharacterSummary& summary : list) entries_.push_back(Entry{std::move(summary), {}, {}});
}

LibraryList LibraryIndex::entries() const {
  LibraryList list;
  list.reserve(entries_.size());
  for (const Entry& entry : entries_) list.push_back(entry.summary);
  return list;
}

std::string LibraryIndex::put(CharacterSummary summary) {
  const std::string key = id_key(summary.id);
  const auto same = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return id_key(e.summary.id) == key; });
  if (same == entries_.end()) {
    entries_.push_back(Entry{std::move(summary), {}, {}});
    return {};
  }
  // The old id is taken before the overwrite, so the caller learns the spelling the replaced entry
  // held, which may differ from the new entry's.
  std::string replaced = std::move(same->summary.id);
  *same = Entry{std::move(summary), {}, {}};
  return replaced;
}

std::vector<std::string> LibraryIndex::remove(std::string_view id) {
  const std::string key = id_key(id);
  std::vector<std::string> removed;
  // Every match is dropped, not only the first; the answer is empty when nothing matched.
  std::erase_if(entries_, [&](Entry& e) {
    if (id_key(e.summary.id) != key) return false;
    removed.push_back(std::move(e.summary.id));
    return true;
  });
  return removed;
}

std::string LibraryIndex::stored_id(std::string_view id) const {
  const std::string key = id_key(id);
  const auto same = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return id_key(e.summary.id) == key; });
  return same == entries_.end() ? std::string() : same->summary.id;
}

bool LibraryIndex::lists(std::string_view stored) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.summary.id == stored; });
}

std::string LibraryIndex::text(json::Layout layout) {
  const auto entry_text = [layout](Entry& e) -> const std::string& {
    std::string& text = layout == json::Layout::pretty ? e.pretty : e.compact;
    // An empty cache means not yet written. Pretty text is written at level 1 because each entry
    // sits inside the array at level 0.
    if (text.empty()) write_summary(e.summary, text, layout, 1);
    return text;
  };
  // The frame adds at most a separator, a line break and an indent of two per entry.
  std::size_t size = 4;
  // This pass also writes every missing text, so the loop below only copies. Three texts of 100
  // bytes reserve 4 + 3 × 104 = 316 bytes.
  for (Entry& entry : entries_) size += entry_text(entry).size() + 4;
  std::string out;
  out.reserve(size);
  json::ContainerWriter array(out, json::ContainerWriter::Kind::array, layout, 0);
  for (Entry& entry : entries_) {
    array.element();
    out += entry_text(entry);
  }
  array.finish();
  return out;
}

}  // namespace mg::host
