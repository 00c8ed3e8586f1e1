#include "src/screens/wizard/elements/money.h"

namespace mg::ui {

std::string format_nuyen(std::int64_t amount) {
  // The magnitude as unsigned, so that the lowest 64-bit value negates without overflow.
  std::uint64_t magnitude =
      amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  std::string reversed;
  int digits = 0;
  do {
    if (digits > 0 && digits % 3 == 0) reversed.push_back(',');
    reversed.push_back(static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
    ++digits;
  } while (magnitude != 0);
  if (amount < 0) reversed.push_back('-');
  return {reversed.rbegin(), reversed.rend()};
}

std::string yen(std::int64_t amount) { return format_nuyen(amount) + "\u00A5"; }

}  // namespace mg::ui
