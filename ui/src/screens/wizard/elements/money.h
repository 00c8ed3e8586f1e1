#pragma once
// Money as the wizard's priorities and gear pages show it.

#include <cstdint>
#include <string>

namespace mg::ui {

// The amount's decimal digits with "," between groups of three counted from the right and "-"
// in front when negative; no currency sign. 64-bit, so the lowest 32-bit amount and sums of
// 32-bit amounts print exactly.
std::string format_nuyen(std::int64_t amount);

// An amount as the money texts show it: the grouped digits followed by the yen sign.
std::string yen(std::int64_t amount);

}  // namespace mg::ui
