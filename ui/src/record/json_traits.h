#pragma once
// Type tests shared by the writer and the reader of the record's JSON form.

#include <optional>
#include <type_traits>
#include <vector>

namespace mg::ui {

template <class T>
inline constexpr bool is_optional_v = false;
template <class T>
inline constexpr bool is_optional_v<std::optional<T>> = true;

template <class T>
inline constexpr bool is_vector_v = false;
template <class T>
inline constexpr bool is_vector_v<std::vector<T>> = true;

// The integer fields: every integral type but bool.
template <class T>
concept IntegerField = std::is_integral_v<T> && !std::is_same_v<T, bool>;

}  // namespace mg::ui
