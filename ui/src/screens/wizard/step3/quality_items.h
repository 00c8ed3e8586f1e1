#pragma once
// The items of the qualities page: a catalogue entry with its Add button, and a selected entry
// with its Remove button. Both are keyed by the quality's id.

#include <functional>

#include "framework/vnode.h"
#include "src/catalogue/qualities.h"

namespace mg::ui {

// The karma tag of a quality: "-N karma" for a positive one, "+N karma" for any other type.
VNode quality_cost(const QualityData& quality);

// A catalogue entry: name, cost and description; an unselected one offers "Add".
VNode catalogue_item(const QualityData& quality, bool selected, std::function<void()> add);

// An entry of a selected section: name and cost, and "Remove".
VNode selected_item(const QualityData& quality, std::function<void()> remove);

}  // namespace mg::ui
