#pragma once
// The karma summary of the qualities page, with its own two warnings.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/vnode.h"
#include "src/catalogue/qualities.h"
#include "src/record/character_state.h"

namespace mg::ui {

struct QualityKarma {
  std::int32_t positive = 0;  // karma the positive selections cost
  std::int32_t negative = 0;  // karma the negative selections bring
  std::int32_t net = 0;       // negative - positive
  std::size_t count = 0;      // every selection, known to the catalogue or not
};

QualityKarma quality_karma(const std::vector<QualitySelection>& selections,
                           const QualityListData& catalogue);

// div.karma-summary: the three karma figures and the count out of 6.
VNode karma_summary(const QualityKarma& karma);

// The page's warnings: a net above 20, then more than 6 qualities; only those that apply.
Children karma_warnings(const QualityKarma& karma);

}  // namespace mg::ui
