#include "src/screens/wizard/step6/contacts_section.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "framework/component.h"
#include "src/record/character_store.h"
#include "src/screens/wizard/elements/step_elements.h"
#include "src/screens/wizard/step6/finishing_elements.h"
#include "src/screens/wizard/step6/finishing_figures.h"

namespace mg::ui {
namespace {

// Loyalty and connection may exceed Charisma (lowered later, or imported): "+" stays disabled
// and "-" still lowers them.
struct ContactRow {
  std::size_t index;
  Contact contact;
  std::uint8_t charisma;
  bool operator==(const ContactRow&) const = default;
};

// Rendered again only when its contact, place or the Charisma bound changes.
VNode ContactRowView(const ContactRow& row) {
  const std::size_t i = row.index;
  const Contact& contact = row.contact;
  const std::uint8_t charisma = row.charisma;
  CharacterStore& store = character_store();
  const std::string name = row_name(contact.name, "contact " + std::to_string(i + 1));
  return h("div", {class_name("contact-row")},
           {
               row_text_input(
                   "Name", contact.name,
                   [&store, i](std::string text) { store.set_contact_name(i, std::move(text)); }),
               row_text_input("Archetype", contact.archetype,
                              [&store, i](std::string text) {
                                store.set_contact_archetype(i, std::move(text));
                              }),
               spinner_group(
                   "Loy", "loyalty of " + name, contact.loyalty,
                   {contact.loyalty <= 1, contact.loyalty >= charisma},
                   [&store, i] { store.lower_contact_loyalty(i); },
                   [&store, i, charisma] { store.raise_contact_loyalty(i, charisma); }),
               spinner_group(
                   "Con", "connection of " + name, contact.connection,
                   {contact.connection <= 1, contact.connection >= charisma},
                   [&store, i] { store.lower_contact_connection(i); },
                   [&store, i, charisma] { store.raise_contact_connection(i, charisma); }),
               remove_button([&store, i] { store.remove_contact(i); }),
           });
}

// The section of a record, equal while its contacts and the Charisma bound are.
struct Contacts {
  std::shared_ptr<const CharacterState> record;
  bool operator==(const Contacts& other) const {
    return record->contacts == other.record->contacts &&
           record->attributes.charisma.value() == other.record->attributes.charisma.value();
  }
};

// Rendered again only when a contact or the bound changes: a key typed elsewhere on the page
// visits none of the rows.
VNode ContactsView(const Contacts& shown) {
  const CharacterState& character = *shown.record;
  const std::uint8_t charisma = character.attributes.charisma.value();
  const std::uint8_t total = contact_points_total(charisma);
  return row_list({
      .title = "CONTACTS",
      .budget = "Contact points: " + std::to_string(int{total}) + " (Cha " +
                std::to_string(int{charisma}) + " × 6)",
      .used = contact_points_used(character.contacts),
      .total = total,
      .over_budget = "Over contact budget.",
      .count = character.contacts.size(),
      .row =
          [&](std::size_t i) {
            return memo(ContactRowView, ContactRow{i, character.contacts[i], charisma});
          },
      .add_text = "+ Add Contact",
      .add = [] { character_store().add_contact(); },
  });
}

}  // namespace

VNode contacts_section(std::shared_ptr<const CharacterState> character) {
  return memo(ContactsView, Contacts{std::move(character)});
}

}  // namespace mg::ui
