/*
 * Holds the metatype cap table behind caps_for and cap_of, and builds each attribute row as a
 * memoized component. attribute_row packs its arguments into an AttributeRow, and AttributeRowView
 * renders the name, rating, spinners and cap, with the buttons calling the store's raise and lower
 * operations for that row's attribute.
 */
#include "src/screens/wizard/step4/attribute_rows.h"

#include <string>

#include "framework/component.h"
#include "src/screens/wizard/elements/step_elements.h"

namespace mg::ui {
namespace {

// Body, Agility, Reaction, Strength, Willpower, Logic, Intuition, Charisma, Edge.
constexpr std::array<CapSet, 5> kCaps{{
    {6, 6, 6, 6, 6, 6, 6, 6, 7},  // Human
    {6, 7, 6, 6, 6, 6, 6, 8, 6},  // Elf
    {7, 6, 5, 8, 7, 6, 6, 6, 6},  // Dwarf
    {8, 6, 6, 8, 6, 6, 6, 5, 6},  // Ork
    {9, 5, 6, 9, 6, 6, 6, 5, 6},  // Troll
}};

// These asserts tie the table's size to the enums' name lists: one row per metatype and one column
// per core attribute.
static_assert(kCaps.size() == EnumNames<MetatypeId>::names.size());
static_assert(CapSet{}.size() == EnumNames<CoreAttribute>::names.size());

}  // namespace

// Indexes by the enum's underlying value, so the table's rows must follow MetatypeId order.
const CapSet& caps_for(MetatypeId metatype) { return kCaps[static_cast<std::size_t>(metatype)]; }

std::uint8_t cap_of(const CapSet& caps, CoreAttribute attribute) {
  return caps[static_cast<std::size_t>(attribute)];
}

namespace {

struct AttributeRow {
  const AttrDef* def;  // into ATTR_DEFS
  AttributeValue value;
  std::uint8_t cap;
  CharacterStore* store;
  // The defaulted equality compares def and store by address, and value and cap field by field.
  bool operator==(const AttributeRow&) const = default;
};

VNode AttributeRowView(const AttributeRow& row) {
  const AttrDef& def = *row.def;
  const AttributeValue& value = row.value;
  const std::uint8_t cap = row.cap;
  CharacterStore& store = *row.store;
  // Counted in int so that a document's 255 points shows as 256 rather than wrapping.
  const int rating = 1 + int{value.points_spent};
  const CoreAttribute attribute = def.attribute;
  // "-" is disabled at 0 points spent and "+" once rating >= cap; for an Elf, Charisma's cap of 8
  // disables "+" after 7 points are spent.
  return h("div", {class_name("attr-row")},
           {
               h("span", {class_name("attr-name")}, def.name),
               spinner_value(std::to_string(rating)),
               spinner_button("-", "Lower " + std::string(def.name), value.points_spent == 0,
                              [&store, attribute] { store.lower_attribute(attribute); }),
               spinner_button("+", "Raise " + std::string(def.name), rating >= cap,
                              [&store, attribute] { store.raise_attribute(attribute); }),
               h("span", {class_name("attr-cap")}, "cap: " + std::to_string(int{cap})),
           });
}

}  // namespace

VNode attribute_row(const AttrDef& def, const AttributeValue& value, std::uint8_t cap,
                    CharacterStore& store) {
  // The display name is the key, and each name is unique among ATTR_DEFS.
  return memo(AttributeRowView, AttributeRow{&def, value, cap, &store}, std::string(def.name));
}

}  // namespace mg::ui
