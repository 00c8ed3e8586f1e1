#pragma once
// Which catalogue qualities the qualities page lists: by tab and search, and the selected ones
// by type. Every list keeps catalogue order.

#include <string>
#include <string_view>
#include <vector>

#include "src/catalogue/qualities.h"
#include "src/record/character_state.h"
#include "src/screens/wizard/elements/search.h"

namespace mg::ui {

enum class QualityTab { Positive, Negative };

// The quality type a tab shows: "positive" or "negative".
std::string_view quality_type(QualityTab tab);

// True when some selection carries the id.
bool is_selected(const std::vector<QualitySelection>& selections, std::string_view quality_id);

// The qualities of the tab's type whose names pass the search.
std::vector<const QualityData*> listed_qualities(const QualityListData& catalogue, QualityTab tab,
                                                 const SearchFilter& search);

// The selected qualities of exactly this type; selections the catalogue lacks are not here.
std::vector<const QualityData*> selected_qualities(const QualityListData& catalogue,
                                                   const std::vector<QualitySelection>& selections,
                                                   std::string_view type);

}  // namespace mg::ui
