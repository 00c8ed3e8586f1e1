#pragma once
// The search of a step page's catalogue list: a case-insensitive, untrimmed substring test on a
// name, with the page's full Unicode lower-casing (each name lower-cased once per page).

#include <string>
#include <string_view>

namespace mg::ui {

class SearchFilter {
 public:
  // Lower-cases the search text once, for every name tested against it.
  explicit SearchFilter(std::string_view search);

  // True when the search is empty or the lower-cased name contains the lower-cased search;
  // blanks count as characters.
  bool passes(std::string_view name) const;

 private:
  std::string needle_;
};

}  // namespace mg::ui
