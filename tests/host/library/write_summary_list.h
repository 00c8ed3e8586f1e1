#pragma once
// A list written whole, as the index writes it: `library.json`'s content (pretty) or a listing's
// answer (compact).

#include <string>

#include "host/library/library_index.h"

namespace mg::host {

inline std::string write_summary_list(const LibraryList& list, json::Layout layout) {
  return LibraryIndex(list).text(layout);
}

}  // namespace mg::host
