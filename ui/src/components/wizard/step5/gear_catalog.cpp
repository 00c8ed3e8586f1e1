/*
 * Builds the gear page's catalogue views as virtual nodes: a filter bar whose select and text
 * field show the category and search text they are given and report changes through the bar's two
 * callbacks, and a list of catalogue rows, each with its availability badge, price and add button.
 * The shown filter state comes from the caller, so a change appears only once the caller renders
 * again with the new values.
 */
#include "src/components/wizard/step5/gear_catalog.h"

#include <utility>

#include "src/components/wizard/step5/availability_badge.h"
#include "src/components/wizard/step5/gear_listing.h"
#include "src/components/wizard/step5/yen.h"

namespace mg::ui {
namespace {

// One entry of the category select; its value text is what a change event reports back.
VNode option(std::string value_text, std::string label) {
  return h("option", {attr("value", std::move(value_text))}, label);
}

// The row is keyed by the item's id; the badge's class names and text both come from
// availability_badge for this item.
VNode catalog_item(const GearData& item, std::function<void()> add) {
  const AvailabilityBadge badge = availability_badge(item);
  return h("div", {class_name("gear-catalog-item"), key(item.id)},
           {h("div", {class_name("gear-catalog-item-info")},
              {h("div", {class_name("gear-catalog-item-name")},
                 {text(item.name), h("span", {class_name(badge.class_names)}, badge.text)}),
               h("div", {class_name("gear-catalog-item-desc")}, item.description)}),
            h("div", {class_name("gear-catalog-item-actions")},
              {h("span", {class_name("gear-cost")}, yen(item.cost)),
               h("button", {class_name("attr-btn"), on_click(std::move(add))}, "+ Add")})});
}

}  // namespace

VNode gear_filter_bar(const GearFilterBar& bar) {
  // The leading entry reports kAllCategories, the same value choose falls back to for an event
  // without a value.
  Children options{option(std::string(kAllCategories), "All")};
  for (const GearCategory& category : bar.gear.categories) {
    options.push_back(option(category.id, category.name));
  }
  // An event that carries no value does not come from the select: it falls back to every
  // category rather than to none.
  auto choose = [choose_category = bar.choose_category](const Event& event) {
    choose_category(event.value.empty() ? std::string(kAllCategories) : event.value);
  };
  auto type_search = [type_search = bar.type_search](const Event& event) {
    type_search(event.value);
  };
  return h(
      "div", {class_name("gear-filter-bar")},
      {h("select", {class_name("gear-select"), value(bar.category), on_change(std::move(choose))},
         std::move(options)),
       h("span", {}, "Search:"),
       h("input", {type("text"), attr("placeholder", "Search gear..."), class_name("spec-input"),
                   value(bar.search), on_input(std::move(type_search))})});
}

// Each pointer is dereferenced, so none may be null; rows keep the order of listed.
VNode gear_catalog(const std::vector<const GearData*>& listed, const AddGear& add) {
  Children items;
  items.reserve(listed.size());
  for (const GearData* item : listed) {
    // The handler keeps its own copy of what it adds, not a pointer into the catalogue.
    items.push_back(catalog_item(*item, [add, id = item->id, name = item->name, cost = item->cost] {
      add(id, name, cost);
    }));
  }
  return h("div", {class_name("gear-catalog")}, std::move(items));
}

}  // namespace mg::ui
