/*
 * Selects catalogue qualities for the qualities page by walking the catalogue in order and keeping
 * pointers to matching entries, so results follow catalogue order, not selection order. The
 * pointers refer into catalogue.qualities and hold only while that catalogue lives unchanged.
 */
#include "src/screens/wizard/step3/quality_listing.h"

#include <algorithm>

namespace mg::ui {

std::string_view quality_type(QualityTab tab) {
  // Any tab other than Positive maps to "negative".
  return tab == QualityTab::Positive ? "positive" : "negative";
}

bool is_selected(const std::vector<QualitySelection>& selections, std::string_view quality_id) {
  // A linear scan over the selections; an id present more than once still gives just true.
  return std::any_of(selections.begin(), selections.end(),
                     [&](const QualitySelection& s) { return s.quality_id == quality_id; });
}

std::vector<const QualityData*> listed_qualities(const QualityListData& catalogue, QualityTab tab,
                                                 const SearchFilter& search) {
  const std::string_view type = quality_type(tab);
  std::vector<const QualityData*> listed;
  for (const QualityData& quality : catalogue.qualities) {
    // Type and search must both match, and the search sees only the name, not the description.
    if (quality.type == type && search.passes(quality.name)) listed.push_back(&quality);
  }
  return listed;
}

std::vector<const QualityData*> selected_qualities(const QualityListData& catalogue,
                                                   const std::vector<QualitySelection>& selections,
                                                   std::string_view type) {
  std::vector<const QualityData*> selected;
  for (const QualityData& quality : catalogue.qualities) {
    // Each catalogue entry is tested against all selections, so an id selected twice still appears
    // once, and an id the catalogue lacks never appears.
    if (quality.type == type && is_selected(selections, quality.id)) selected.push_back(&quality);
  }
  return selected;
}

}  // namespace mg::ui
