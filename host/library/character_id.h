#pragma once
// When two ids name one character. The page writes a character's id as a lower-case hyphenated
// UUID, while an index written by another program or an older version may hold the same UUID in
// another standard text form; the library finds an entry by either.

#include <string>
#include <string_view>

namespace mg::host {

// What an id is compared by: an id holding a UUID in a standard text form (the 32 digits, the
// hyphenated form, that form in braces or after "urn:uuid:"; digits in either case) stands for
// its 32 digits in lower case, and any other id for itself.
std::string id_key(std::string_view id);

inline bool same_id(std::string_view a, std::string_view b) {
  return a == b || id_key(a) == id_key(b);
}

}  // namespace mg::host
