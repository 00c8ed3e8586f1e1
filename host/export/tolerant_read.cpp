/*
 * Readers that turn absent or mistyped JSON into pointers and optionals without throwing. member
 * and at look values up with find; text, the integer readers, number and flag check a value's kind
 * before reading it; list, members and first_with_id expose arrays and objects. A null pointer is
 * the shared sign for "nothing here", and every function accepts it, so calls chain without
 * checks.
 */
#include "host/export/tolerant_read.h"

#include <limits>

namespace mg::host::tolerant {

const Json* member(const Json* object, std::string_view key) {
  // Arrays, strings, numbers and a null pointer all answer null.
  if (object == nullptr || !object->is_object()) return nullptr;
  const auto found = object->find(key);
  return found == object->end() ? nullptr : &*found;
}

const Json* at(const Json* root, std::initializer_list<std::string_view> keys) {
  const Json* value = root;
  // There is no early exit: after a null step every later member call also gives null, so at(c,
  // {"meta", "name"}) with meta a string gives null.
  for (const std::string_view key : keys) value = member(value, key);
  return value;
}

const Json* at(const Json& root, std::initializer_list<std::string_view> keys) {
  return at(&root, keys);
}

std::optional<std::string_view> text(const Json* value) {
  if (value == nullptr) return std::nullopt;
  // get_ptr gives null for any other kind, so numbers and booleans are never read as text.
  if (const auto* string = value->get_ptr<const Json::string_t*>()) return *string;
  return std::nullopt;
}

// nlohmann's get_ptr for the signed kind also answers for the unsigned kind (is_number_integer
// covers both), so the kinds are told apart by type().
std::optional<std::int64_t> signed_integer(const Json* value) {
  if (value == nullptr) return std::nullopt;
  switch (value->type()) {
    case Json::value_t::number_integer:
      return value->get<std::int64_t>();
    case Json::value_t::number_unsigned: {
      const auto natural = value->get<std::uint64_t>();
      // Values above the int64 maximum, such as 2^63, give nothing rather than a wrapped negative.
      if (natural > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
      }
      return static_cast<std::int64_t>(natural);
    }
    default:
      return std::nullopt;
  }
}

std::optional<std::uint64_t> unsigned_integer(const Json* value) {
  if (value == nullptr) return std::nullopt;
  switch (value->type()) {
    case Json::value_t::number_unsigned:
      return value->get<std::uint64_t>();
    case Json::value_t::number_integer: {
      // A value built in code may hold a non-negative integer in the signed kind.
      const auto integer = value->get<std::int64_t>();
      if (integer < 0) return std::nullopt;
      return static_cast<std::uint64_t>(integer);
    }
    default:
      return std::nullopt;
  }
}

std::optional<std::uint8_t> small_unsigned(const Json* value) {
  const auto natural = unsigned_integer(value);
  if (!natural) return std::nullopt;
  // Keeps only the low byte of the value.
  return static_cast<std::uint8_t>(*natural % 256);
}

std::optional<double> number(const Json* value) {
  // is_number covers both integer kinds and floats; unsigned values beyond 2^53 may lose precision
  // in the conversion to double.
  if (value == nullptr || !value->is_number()) return std::nullopt;
  return value->get<double>();
}

bool flag(const Json* value) {
  if (value == nullptr) return false;
  const auto* boolean = value->get_ptr<const Json::boolean_t*>();
  // The string "true" and the number 1 both read as false.
  return boolean != nullptr && *boolean;
}

bool present(const Json* value) { return value != nullptr && !value->is_null(); }

std::span<const Json> list(const Json* value) {
  if (value == nullptr) return {};
  // The span views the array's own storage, so it must not outlive changes to the JSON or its
  // destruction.
  if (const auto* array = value->get_ptr<const Json::array_t*>()) return *array;
  return {};
}

const Json::object_t* members(const Json* value) {
  if (value == nullptr) return nullptr;
  return value->get_ptr<const Json::object_t*>();
}

const Json* first_with_id(const Json* list_value, std::string_view id) {
  for (const Json& element : list(list_value)) {
    // An element without a string id gives nothing, which never equals `id`, so such elements
    // never match.
    if (text(member(&element, "id")) == id) return &element;
  }
  return nullptr;
}

}  // namespace mg::host::tolerant
