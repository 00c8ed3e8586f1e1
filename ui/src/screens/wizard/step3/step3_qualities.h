#pragma once
// The wizard's qualities page: positive and negative qualities with the karma summary.
// qualities_view is the page as a function of the record, the catalogue, the findings and the
// page's own tab and search text, whose actions carry the user's clicks and typing out;
// Step3Qualities wires it to the stores.

#include <functional>
#include <string>

#include "framework/vnode.h"
#include "src/catalogue/qualities.h"
#include "src/record/character_state.h"
#include "src/screens/wizard/elements/findings.h"
#include "src/screens/wizard/step3/quality_listing.h"

namespace mg::ui {

struct QualitiesActions {
  std::function<void(QualityTab)> choose_tab;
  std::function<void(std::string)> set_search;
  std::function<void(const std::string&)> add;     // a quality id
  std::function<void(const std::string&)> remove;  // a quality id
};

struct QualitiesInput {
  const CharacterState& character;
  const QualityListData& catalogue;  // empty when there is no catalogue
  const Findings& findings;
  QualityTab tab;
  const std::string& search;
};

VNode qualities_view(const QualitiesInput& in, const QualitiesActions& actions);

VNode Step3Qualities();

}  // namespace mg::ui
