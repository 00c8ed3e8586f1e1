#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "src/record/character_fields.h"
#include "src/record/character_json.h"
#include "src/record/json_traits.h"

namespace mg::ui {
namespace {

// Where reading failed: the path of the field below the value being read, and what went wrong.
struct Fault {
  std::string path;
  std::string what;
};
using Outcome = std::optional<Fault>;  // empty when the value was read

std::string join_path(std::string_view key, const std::string& below) {
  std::string path(key);
  if (!below.empty() && below.front() != '[') path += '.';
  return path + below;
}

template <class J>
std::string describe(const J& j) {
  switch (j.type()) {
    case J::value_t::null:
      return "null";
    case J::value_t::boolean:
      return "a boolean";
    case J::value_t::string:
      return "a string";
    case J::value_t::array:
      return "an array";
    case J::value_t::object:
      return "an object";
    default:
      return j.dump();  // a number: its own text, which dump cannot fail on
  }
}

template <class J>
Fault type_fault(const J& j, std::string_view expected) {
  return Fault{"", "expected " + std::string(expected) + ", found " + describe(j)};
}

// Checks kind, integrality and range on the value as parsed, before narrowing.
template <IntegerField T, class J>
Outcome read_integer(const J& j, T& out) {
  constexpr auto lowest = static_cast<std::int64_t>(std::numeric_limits<T>::min());
  constexpr auto highest = static_cast<std::int64_t>(std::numeric_limits<T>::max());
  const auto refuse = [&] {
    return type_fault(
        j, "an integer from " + std::to_string(lowest) + " to " + std::to_string(highest));
  };
  if (const auto* u = j.template get_ptr<const typename J::number_unsigned_t*>()) {
    if (*u > static_cast<std::uint64_t>(highest)) return refuse();
    out = static_cast<T>(*u);
  } else if (const auto* i = j.template get_ptr<const typename J::number_integer_t*>()) {
    if (*i < lowest || *i > highest) return refuse();
    out = static_cast<T>(*i);
  } else if (const auto* d = j.template get_ptr<const typename J::number_float_t*>()) {
    // Both bounds are exact in a double, so the comparison decides before any conversion.
    if (!std::isfinite(*d) || std::trunc(*d) != *d || *d < static_cast<double>(lowest) ||
        *d > static_cast<double>(highest)) {
      return refuse();
    }
    out = static_cast<T>(*d);
  } else {
    return refuse();
  }
  return std::nullopt;
}

template <NamedEnum E>
std::string expected_names() {
  std::string text;
  for (std::string_view name : EnumNames<E>::names) {
    text += text.empty() ? "one of " : ", ";
    text += name;
  }
  return text;
}

// A value name, or an object whose only member is a value name holding null.
template <NamedEnum E, class J>
Outcome read_enum(const J& j, E& out) {
  const typename J::string_t* name = j.template get_ptr<const typename J::string_t*>();
  if (!name && j.is_object() && j.size() == 1 && j.begin().value().is_null()) {
    name = &j.begin().key();
  }
  if (name) {
    if (const auto value = enum_from_name<E>(*name)) {
      out = *value;
      return std::nullopt;
    }
  }
  return type_fault(j, expected_names<E>());
}

template <class J, class T>
Outcome read_value(const J& j, T& out);

template <class J, class T>
Outcome read_list(const J& j, std::vector<T>& out) {
  if (!j.is_array()) return type_fault(j, "an array");
  out.clear();
  out.reserve(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    T element{};
    if (Outcome fault = read_value(j[i], element)) {
      fault->path = "[" + std::to_string(i) + "]" + join_path("", fault->path);
      return fault;
    }
    out.push_back(std::move(element));
  }
  return std::nullopt;
}

template <class J, class R>
Outcome read_record(const J& j, R& out) {
  if (!j.is_object()) return type_fault(j, "an object");
  Outcome fault;
  std::optional<std::string_view> first_missing;
  visit_fields(out, [&]<class F>(std::string_view key, F& field) {
    if (fault) return;
    const auto found = j.find(std::string(key));
    if constexpr (is_optional_v<F>) {
      if (found == j.end() || found->is_null()) {
        field.reset();
        return;
      }
      fault = read_value(*found, field.emplace());
    } else {
      if (found == j.end()) {
        if (!first_missing) first_missing = key;
        return;
      }
      fault = read_value(*found, field);
    }
    if (fault) fault->path = join_path(key, fault->path);
  });
  if (fault) return fault;
  if (first_missing) return Fault{"", "missing field `" + std::string(*first_missing) + "`"};
  return std::nullopt;
}

template <class J, class T>
Outcome read_value(const J& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    const auto* flag = j.template get_ptr<const typename J::boolean_t*>();
    if (!flag) return type_fault(j, "a boolean");
    out = *flag;
  } else if constexpr (IntegerField<T>) {
    return read_integer(j, out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    const auto* text = j.template get_ptr<const typename J::string_t*>();
    if (!text) return type_fault(j, "a string");
    out = *text;
  } else if constexpr (NamedEnum<T>) {
    return read_enum(j, out);
  } else if constexpr (std::is_same_v<T, Uuid>) {
    const auto* text = j.template get_ptr<const typename J::string_t*>();
    const auto id = text ? parse_uuid(*text) : std::nullopt;
    if (!id) return type_fault(j, "a UUID");
    out = *id;
  } else if constexpr (is_vector_v<T>) {
    return read_list(j, out);
  } else {
    return read_record(j, out);
  }
  return std::nullopt;
}

template <class J>
Result<CharacterState> read_document(const J& document) {
  CharacterState character;
  if (Outcome fault = read_value(document, character)) {
    return Error{fault->path.empty() ? fault->what : fault->path + ": " + fault->what};
  }
  return character;
}

}  // namespace

Result<CharacterState> read_character(const nlohmann::json& document) {
  return read_document(document);
}

Result<CharacterState> read_character(const nlohmann::ordered_json& document) {
  return read_document(document);
}

}  // namespace mg::ui
