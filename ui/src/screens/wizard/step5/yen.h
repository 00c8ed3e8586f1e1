#pragma once
// An amount as the gear page's texts show it: grouped digits followed by the yen sign.

#include <cstdint>
#include <string>

#include "src/screens/wizard/elements/money.h"

namespace mg::ui {

inline std::string yen(std::int64_t amount) { return format_nuyen(amount) + "\u00A5"; }

}  // namespace mg::ui
