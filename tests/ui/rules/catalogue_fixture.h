/*
 * Builds an in-memory GameData from helper functions rather than data files: five priority rows,
 * six qualities and two gear categories. Each helper sets only the fields the rule tests read and
 * leaves the rest default.
 */
#pragma once
// A small catalogue for the rule tests: every figure a test relies on is set here.

#include "src/catalogue/game_data.h"

namespace mg::ui::testing_fixture {

// Sets only the attribute and skill points of a priority row.
inline PriorityRowData row(std::uint8_t attribute_points, std::uint8_t skill_points) {
  PriorityRowData r;
  r.attribute_points = attribute_points;
  r.skill_points = skill_points;
  return r;
}

// The name repeats the id, and every quality has a maximum level of 1.
inline QualityData quality(std::string id, std::string type, std::int32_t karma) {
  QualityData q;
  q.id = std::move(id);
  q.name = q.id;
  q.type = std::move(type);
  q.karma_cost = karma;
  q.max_level = 1;
  return q;
}

inline GearData gear(std::string id, std::string name, std::int32_t cost,
                     std::uint8_t availability) {
  GearData g;
  g.id = std::move(id);
  g.name = std::move(name);
  g.cost = cost;
  g.availability = availability;
  return g;
}

inline GameData catalogue() {
  GameData data;
  // These skill points differ from the shipped rows at D and E (10 and 0 here).
  data.priorities.rows = {{"A", row(24, 32)},
                          {"B", row(16, 24)},
                          {"C", row(12, 20)},
                          {"D", row(8, 10)},
                          {"E", row(2, 0)}};
  data.qualities.qualities = {
      quality("ambidextrous", "positive", 4), quality("toughness", "positive", 12),
      quality("allergy", "negative", 11),     quality("addiction", "negative", 9),
      quality("gremlins", "negative", 1),     quality("oddity", "neutral", 7),
  };
  // The id armor_jacket appears in both categories, with different names, costs and
  // availabilities.
  data.gear.categories = {
      {"armor", "Armor", {gear("armor_jacket", "Armor Jacket", 1000, 2)}},
      {"weapons",
       "Weapons",
       {gear("pistol", "Pistol", 500, 6), gear("rifle", "Sniper Rifle", 8000, 8),
        gear("cannon", "Assault Cannon", 20000, 18), gear("armor_jacket", "Other", 1, 20)}},
  };
  return data;
}

}  // namespace mg::ui::testing_fixture
