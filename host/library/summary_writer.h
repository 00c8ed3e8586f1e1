#pragma once
// The library entries written by hand, members in declaration order (a generic value would sort
// them). The pretty list at level 0 is the whole content of `library.json`; the compact list is
// the listing's answer.

#include <string>

#include "host/library/character_summary.h"
#include "host/json/writer.h"

namespace mg::host {

// Appends the object of one entry standing at the given nesting level.
void write_summary(const CharacterSummary& entry, std::string& out, json::Layout layout, int level);

std::string write_summary_list(const LibraryList& list, json::Layout layout);

}  // namespace mg::host
