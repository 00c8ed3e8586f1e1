#include "src/screens/wizard/elements/search.h"

#include <string>
#include <unordered_map>

#include "framework/page.h"

namespace mg::ui {
namespace {

// The page lower-cases across the bridge, and a keystroke in a search field tests every name of
// the catalogue again: each name's lower case is kept, for the page that gave it. Only the
// catalogues' names pass through here, so the table stays small; the bound is a safeguard.
constexpr std::size_t kKeptNames = 4096;

struct TransparentHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

const std::string& lowered(std::string_view name) {
  static const Page* lowered_by = nullptr;
  static std::unordered_map<std::string, std::string, TransparentHash, std::equal_to<>> kept;
  if (lowered_by != &page() || kept.size() >= kKeptNames) {
    kept.clear();
    lowered_by = &page();
  }
  if (auto found = kept.find(name); found != kept.end()) return found->second;
  return kept.emplace(std::string(name), page().to_lower(name)).first->second;
}

}  // namespace

SearchFilter::SearchFilter(std::string_view search)
    : needle_(search.empty() ? std::string() : page().to_lower(search)) {}

bool SearchFilter::passes(std::string_view name) const {
  if (needle_.empty()) return true;
  return lowered(name).find(needle_) != std::string::npos;
}

}  // namespace mg::ui
