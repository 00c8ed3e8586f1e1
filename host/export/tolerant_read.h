#pragma once
// Tolerant reading of a generic JSON value that nothing vouches for: each reader answers the value
// when it has the expected kind and nothing otherwise, so the caller supplies its own default.
// Lookups use find() only (value() throws and operator[] on a missing key is undefined).

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string_view>

namespace mg::host::tolerant {

using Json = nlohmann::json;

// The member `key` of an object; null for a missing member or a value that is no object.
const Json* member(const Json* object, std::string_view key);

// Follows `keys` member by member from `root`; null as soon as a step finds nothing.
const Json* at(const Json& root, std::initializer_list<std::string_view> keys);
const Json* at(const Json* root, std::initializer_list<std::string_view> keys);

// A JSON string.
std::optional<std::string_view> text(const Json* value);

// A number written without fraction or exponent that fits the width.
std::optional<std::int64_t> signed_integer(const Json* value);
std::optional<std::uint64_t> unsigned_integer(const Json* value);

// An unsigned integer taken modulo 256 (256 reads as 0, 300 as 44).
std::optional<std::uint8_t> small_unsigned(const Json* value);

// Any JSON number as a double.
std::optional<double> number(const Json* value);

// True only for the JSON literal true.
bool flag(const Json* value);

// Anything but a missing value or the literal null.
bool present(const Json* value);

// The elements of an array; empty for anything else.
std::span<const Json> list(const Json* value);

// The members of an object in key order; null for anything else.
const Json::object_t* members(const Json* value);

// The first element of the array `list_value` whose `id` is a string equal to `id`.
const Json* first_with_id(const Json* list_value, std::string_view id);

}  // namespace mg::host::tolerant
