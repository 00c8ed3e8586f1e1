/*
 * Builds a Foundry VTT actor document from a character document and the game-data catalogue,
 * reading each field through the tolerant helpers with a fixed fallback where they yield no value.
 * build_foundry_actor places the name and type beside a system object (attributes, essence,
 * metatype, mortype, skills, karma, notes) and an items array. That array holds qualities, gear,
 * contacts and knowledge skills in that order. Quality names and advantage categories are looked
 * up in the catalogue by the selection's quality id.
 */
#include "host/export/foundry/foundry_actor.h"

#include <array>
#include <limits>
#include <string>
#include <utility>

#include "host/export/tolerant_read.h"
#include "host/export/unicode_case.h"

namespace mg::host {

namespace {

using nlohmann::json;
using namespace tolerant;

// Pairs the actor's three-letter key with the member name under the character's attributes.
struct AttributeKey {
  std::string_view actor_key;
  std::string_view character_member;
};

constexpr std::array<AttributeKey, 8> kCoreAttributes{{
    {"bod", "body"},
    {"agi", "agility"},
    {"rea", "reaction"},
    {"str", "strength"},
    {"wil", "willpower"},
    {"log", "logic"},
    {"int", "intuition"},
    {"cha", "charisma"},
}};

// Unlike the eight core attributes, which are always written, these two are written only when the
// character has them.
constexpr std::array<AttributeKey, 2> kSpecialAttributes{{
    {"mag", "magic"},
    {"res", "resonance"},
}};

std::string text_or(const Json* value, std::string_view fallback) {
  return std::string(text(value).value_or(fallback));
}

std::int64_t integer_or(const Json* value, std::int64_t fallback) {
  return signed_integer(value).value_or(fallback);
}

json attribute_map(const json& character) {
  json attributes = json::object();
  for (const auto& [actor_key, name] : kCoreAttributes) {
    attributes[std::string(actor_key)] = foundry_attribute(attribute_total(character, name));
  }
  for (const auto& [actor_key, name] : kSpecialAttributes) {
    // Presence only decides whether the key is written; the total still falls back to 0 for a
    // missing base or points_spent.
    if (present(at(character, {"attributes", name}))) {
      attributes[std::string(actor_key)] = foundry_attribute(attribute_total(character, name));
    }
  }
  return attributes;
}

std::string_view mortype(const Json* magic_type) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kMortypes{{
      {"Adept", "adept"},
      {"FullMagician", "magician"},
      {"AspectedMagician", "aspected"},
      {"MysticAdept", "mysticadept"},
      {"Technomancer", "technomancer"},
  }};
  const auto name = text(magic_type);
  // An empty optional compares unequal to every variant, so a missing or unknown magic type falls
  // through to mundane.
  for (const auto& [variant, mapped] : kMortypes) {
    if (name == variant) return mapped;
  }
  return "mundane";
}

json skills_object(const json& character) {
  json skills = json::object();
  // Each skill keeps the character's own key; rank becomes points (0 when absent) and the
  // specialization defaults to an empty string.
  if (const auto* entries = members(at(character, {"skills"}))) {
    for (const auto& [key, entry] : *entries) {
      skills[key] = {
          {"points", integer_or(member(&entry, "rank"), 0)},
          {"specialization", text_or(member(&entry, "specialization"), "")},
      };
    }
  }
  return skills;
}

// Fallbacks: essence 6.0, metatype human (a given metatype is lower-cased too), karma spent 0,
// karma total 50, empty notes.
json system_object(const json& character) {
  return {
      {"attributes", attribute_map(character)},
      {"essence", number(at(character, {"attributes", "essence"})).value_or(6.0)},
      {"metatype", lower_case(text(at(character, {"meta", "metatype"})).value_or("human"))},
      {"mortype", mortype(at(character, {"priorities", "magic_type"}))},
      {"skills", skills_object(character)},
      {"karma", integer_or(at(character, {"karma", "spent"}), 0)},
      {"karma_total", integer_or(at(character, {"karma", "total"}), 50)},
      {"notes", text_or(at(character, {"meta", "history", "background"}), "")},
  };
}

json item(std::string name, std::string_view type, json system) {
  return {{"name", std::move(name)}, {"type", type}, {"system", std::move(system)}};
}

json quality_item(const json& selection, const json& catalogue) {
  const std::string id = text_or(member(&selection, "quality_id"), "");
  const Json* entry = first_with_id(at(catalogue, {"qualities", "qualities"}), id);
  // When the catalogue yields no type the category is ADVANTAGE, and when it yields no name the
  // item is named by its id.
  const bool advantage = text(member(entry, "type")).value_or("positive") == "positive";
  return item(text_or(member(entry, "name"), id), "quality",
              {{"genesisID", id}, {"category", advantage ? "ADVANTAGE" : "DISADVANTAGE"}});
}

// Quantity defaults to 1 and cost to 0; unit_cost is written as cost as it stands, not multiplied
// by the quantity.
json gear_item(const json& gear) {
  return item(text_or(member(&gear, "name"), ""), "gear",
              {{"quantity", integer_or(member(&gear, "quantity"), 1)},
               {"cost", integer_or(member(&gear, "unit_cost"), 0)}});
}

// Loyalty and connection each default to 1, notes to an empty string.
json contact_item(const json& contact) {
  return item(text_or(member(&contact, "name"), ""), "contact",
              {{"loyalty", integer_or(member(&contact, "loyalty"), 1)},
               {"connection", integer_or(member(&contact, "connection"), 1)},
               {"notes", text_or(member(&contact, "notes"), "")}});
}

json knowledge_item(const json& skill) {
  // A native language gets 0 points whatever its rank; the language flag is true only for the
  // category Language.
  const bool native = flag(member(&skill, "is_native_language"));
  return item(text_or(member(&skill, "name"), ""), "skill",
              {{"points", native ? 0 : integer_or(member(&skill, "rank"), 0)},
               {"language", text(member(&skill, "category")) == "Language"},
               {"native", native}});
}

json items_array(const json& character, const json& catalogue) {
  json items = json::array();
  for (const json& selection : list(at(character, {"qualities"}))) {
    items.push_back(quality_item(selection, catalogue));
  }
  for (const json& gear : list(at(character, {"gear"}))) items.push_back(gear_item(gear));
  for (const json& contact : list(at(character, {"contacts"}))) {
    items.push_back(contact_item(contact));
  }
  for (const json& skill : list(at(character, {"knowledge_skills"}))) {
    items.push_back(knowledge_item(skill));
  }
  return items;
}

// Only an overflow returns a bound, and b's sign picks which one, since a sum overflows upward
// only when b is positive: max + 1 gives max, min + (-1) gives min.
std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

// A base of 3 with 2 points spent totals 5; each part is 0 when absent, and the sum saturates
// rather than wrapping.
std::int64_t attribute_total(const json& character, std::string_view name) {
  const Json* attribute = at(character, {"attributes", name});
  return saturating_add(integer_or(member(attribute, "base"), 0),
                        integer_or(member(attribute, "points_spent"), 0));
}

// Base and pool both carry the total, and every modifier starts at zero.
json foundry_attribute(std::int64_t total) {
  return {{"base", total}, {"pool", total}, {"mod", 0}, {"modString", ""}, {"augment", 0}};
}

// The name falls back to kUnnamedCharacter, and the type is always Player.
json build_foundry_actor(const json& character, const json& catalogue) {
  return {
      {"name", text_or(at(character, {"meta", "name"}), kUnnamedCharacter)},
      {"type", "Player"},
      {"system", system_object(character)},
      {"items", items_array(character, catalogue)},
  };
}

}  // namespace mg::host
