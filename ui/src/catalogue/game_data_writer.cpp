/*
 * Turns the catalogue into JSON through overloads of write. Scalars become JSON scalars, vectors
 * become arrays, string-keyed maps become objects, and each record becomes an object of its
 * fields, with visit_fields supplying the key of each field. An absent optional adds no member,
 * and floats go through widened_number.
 */
#include "src/catalogue/game_data_writer.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/catalogue/record_fields.h"

namespace mg::ui {
namespace {

nlohmann::json write(const std::string& value) { return value; }
nlohmann::json write(bool value) { return value; }
nlohmann::json write(std::uint8_t value) { return static_cast<std::uint64_t>(value); }
nlohmann::json write(std::int32_t value) { return static_cast<std::int64_t>(value); }
nlohmann::json write(float value) { return widened_number(value); }
// Declared ahead so that the vector and map overloads can write records, and records can in turn
// write vectors and maps.
template <json::Record R>
nlohmann::json write(const R& record);

template <class T>
nlohmann::json write(const std::vector<T>& list) {
  nlohmann::json array = nlohmann::json::array();
  for (const T& element : list) array.push_back(write(element));
  return array;
}

template <class T>
nlohmann::json write(const std::map<std::string, T>& table) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : table) object[key] = write(value);
  return object;
}

template <class T>
void add_member(nlohmann::json& object, std::string_view key, const T& value) {
  object[std::string(key)] = write(value);
}

template <class T>
void add_member(nlohmann::json& object, std::string_view key, const std::optional<T>& value) {
  // An absent value writes nothing, so the key is missing rather than null.
  if (value) object[std::string(key)] = write(*value);
}

template <json::Record R>
nlohmann::json write(const R& record) {
  nlohmann::json object = nlohmann::json::object();
  visit_fields(record,
               [&](std::string_view key, const auto& field) { add_member(object, key, field); });
  return object;
}

}  // namespace

nlohmann::json widened_number(float value) {
  const double widened = value;
  // Whole values within the range where a double holds every integer exactly.
  constexpr double kExactIntegerLimit = 9007199254740992.0;  // 2^53
  // 2.0f passes all three tests and becomes the integer 2. 0.1f is not whole and stays a double.
  // 1e20f is whole but beyond 2^53, so it also stays a double rather than being cast to an integer
  // outside int64 range.
  if (std::isfinite(widened) && std::trunc(widened) == widened &&
      std::fabs(widened) <= kExactIntegerLimit) {
    return static_cast<std::int64_t>(widened);
  }
  return widened;
}

nlohmann::json write_game_data(const GameData& data) { return write(data); }

}  // namespace mg::ui
