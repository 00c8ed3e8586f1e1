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

// div.spinner-group holding span.spinner-label, the "-" button, the value and the "+" button,
// the buttons named "Lower {changed}" and "Raise {changed}" (e.g. "loyalty of Kestrel").
VNode spinner_group(std::string label, std::string changed, std::uint8_t figure,
                    SpinnerBounds bounds, std::function<void()> lower, std::function<void()> raise);

// A section of rows whose records have no identity of their own.
struct RowList {
  std::string title;  // the divider's, in capitals
  // The points budget, shown and never enforced: the label, "Used: {used}" and, only while more
  // is used than the total allows, span.advisory-warning with `over_budget`. The bar never takes
  // its overspent class; the warning inside it is the only mark.
  std::string budget;
  std::uint8_t used;
  std::uint8_t total;
  std::string over_budget;
  std::size_t count;                      // the records
  std::function<VNode(std::size_t)> row;  // makes the row of record i
  std::string add_text;                   // the button under the rows
  std::function<void()> add;              // adds one record
};

// A fragment: the divider, the budget bar, one row per record in order and the add button. Each
// row is keyed by its place and the count, so that after an addition or a removal every row
// gets new elements: a row's element never passes to the next record, nor does a double click
// aimed at the removed one.
VNode row_list(RowList list);

}  // namespace mg::ui
