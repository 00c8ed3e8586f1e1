#include "src/screens/wizard/step5/gear_catalog.h"

#include <utility>

#include "framework/component.h"
#include "src/screens/wizard/elements/money.h"
#include "src/screens/wizard/step5/gear_figures.h"

namespace mg::ui {
namespace {

VNode option(std::string value_text, std::string label) {
  return h("option", {attr("value", std::move(value_text))}, label);
}

// The entry is held by value: a kept item never points into a catalogue that may be gone.
struct CatalogItem {
  GearData item;
  CharacterStore* store;
  bool operator==(const CatalogItem&) const = default;
};

VNode GearCatalogItem(const CatalogItem& props) {
  const GearData& item = props.item;
  const AvailabilityBadge badge = availability_badge(item);
  // The handler keeps its own copy of what it adds, not a pointer into the catalogue.
  auto add = [store = props.store, id = item.id, name = item.name, cost = item.cost] {
    store->add_gear(id, name, cost);
  };
  return h("div", {class_name("gear-catalog-item")},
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
      {h("select",
         {class_name("gear-select"), attr("aria-label", "Gear category"), value(bar.category),
          on_change(std::move(choose))},
         std::move(options)),
       h("span", {}, "Search:"),
       h("input", {type("text"), attr("placeholder", "Search gear..."), class_name("spec-input"),
                   value(bar.search), on_input(std::move(type_search))})});
}

VNode gear_catalog(const std::vector<const GearData*>& listed, CharacterStore& store) {
  Children items;
  items.reserve(listed.size());
  for (const GearData* item : listed) {
    items.push_back(memo(GearCatalogItem, CatalogItem{*item, &store}, item->id));
  }
  return h("div", {class_name("gear-catalog")}, std::move(items));
}

}  // namespace mg::ui
