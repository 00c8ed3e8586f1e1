#pragma once
// The pieces that the contact and knowledge sections of the finishing page share.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/vnode.h"

namespace mg::ui {

// input.contact-input of type "text" showing `text`; every input event hands `apply` the
// field's whole current text.
VNode row_text_input(std::string placeholder, std::string text,
                     std::function<void(std::string)> apply);

struct SpinnerBounds {
  bool lower_at_bound;
  bool raise_at_bound;
};

// div.spinner-group holding span.spinner-label, the "-" button, the value and the "+" button.
VNode spinner_group(std::string label, std::uint8_t figure, SpinnerBounds bounds,
                    std::function<void()> lower, std::function<void()> raise);

// A points budget that is shown and never enforced: the label, "Used: {}" and, only while more
// is used than the total allows, span.advisory-warning with `warning`. The bar never takes its
// overspent class; the warning inside it is the only mark.
VNode points_budget_bar(std::string label, std::uint8_t used, std::uint8_t total,
                        std::string warning);

// button.btn-secondary under a list of rows, adding one row.
VNode add_row_button(std::string text, std::function<void()> add);

// The key of row `index` of `count` rows that have no identity of their own. It changes with the
// count, so that after an addition or a removal every row gets new elements: a row's element
// never passes to the next item, nor does a double click aimed at the removed one.
std::string row_key(std::size_t index, std::size_t count);

}  // namespace mg::ui
