/*
 * Turns a character record into an ordered JSON value through one recursive function that chooses
 * a conversion by the value's type at compile time. Booleans, integers and strings are written as
 * they are, named enums as their name, the id as formatted text, vectors as arrays, and records as
 * objects built by walking visit_fields.
 */
#include <string>

#include "src/record/character_fields.h"
#include "src/record/character_json.h"

namespace mg::ui {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
Json to_json_value(const T& value) {
  if constexpr (std::is_same_v<T, bool> || json::Integer<T> || std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (NamedEnum<T>) {
    return Json(std::string(enum_name(value)));
  } else if constexpr (std::is_same_v<T, Uuid>) {
    return Json(format_uuid(value));
  } else if constexpr (json::is_vector<T>) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(to_json_value(element));
    return array;
  } else {
    static_assert(json::Record<T>);
    Json object = Json::object();
    visit_fields(value, [&object]<class F>(std::string_view key, const F& field) {
      // An empty optional adds no key, so a skill of rank 0 with no specialization is written as
      // {"rank":0}.
      if constexpr (json::is_optional<F>) {
        if (field) object[std::string(key)] = to_json_value(*field);
      } else {
        object[std::string(key)] = to_json_value(field);
      }
    });
    return object;
  }
}

}  // namespace

nlohmann::ordered_json write_character(const CharacterState& character) {
  return to_json_value(character);
}

}  // namespace mg::ui
