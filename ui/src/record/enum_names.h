#pragma once
// Text names of enumerations whose values run 0, 1, 2... in declared order. An enumeration
// takes part by specialising EnumNames with its names in that same order.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mg::ui {

template <class E>
struct EnumNames;  // static constexpr std::array<std::string_view, N> names;

template <class E>
concept NamedEnum = requires {
  EnumNames<E>::names;
};

template <NamedEnum E>
constexpr std::string_view enum_name(E value) {
  return EnumNames<E>::names[static_cast<std::size_t>(value)];
}

// The value whose name equals `text` exactly (letter case matters).
template <NamedEnum E>
constexpr std::optional<E> enum_from_name(std::string_view text) {
  const auto& names = EnumNames<E>::names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}

// An enumeration in JSON: a string holding one of its value names.
template <NamedEnum E>
constexpr bool read_text_form(std::string_view text, E& out) {
  const std::optional<E> value = enum_from_name<E>(text);
  if (value) out = *value;
  return value.has_value();
}

// "one of Human, Elf, Dwarf, Ork, Troll"
template <NamedEnum E>
std::string text_form_expectation(const E&) {
  std::string text;
  for (std::string_view name : EnumNames<E>::names) {
    text += text.empty() ? "one of " : ", ";
    text += name;
  }
  return text;
}

// All values of an enumeration in declared order, for loops over the attributes or skills.
template <NamedEnum E>
constexpr auto all_values() {
  std::array<E, EnumNames<E>::names.size()> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
  return values;
}

}  // namespace mg::ui
