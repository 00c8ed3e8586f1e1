/*
 * Case-blind substring filter: the search is lowered once, each name is lowered on test, and an
 * empty search passes every name.
 */
#include "src/components/wizard/elements/search.h"

#include "framework/page.h"

namespace mg::ui {

SearchFilter::SearchFilter(std::string_view search)
    : needle_(search.empty() ? std::string() : page().to_lower(search)) {}

bool SearchFilter::passes(std::string_view name) const {
  if (needle_.empty()) return true;
  return page().to_lower(name).find(needle_) != std::string::npos;
}

}  // namespace mg::ui
