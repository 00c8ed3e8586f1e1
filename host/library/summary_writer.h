#pragma once
// One library entry written by hand, members in declaration order (a generic value would sort
// them); the index writes its lists of them (host/library/library_index.h).

#include <string>

#include "host/json/writer.h"
#include "host/library/character_summary.h"

namespace mg::host {

// Appends the object of one entry standing at the given nesting level.
void write_summary(const CharacterSummary& entry, std::string& out, json::Layout layout, int level);

}  // namespace mg::host
