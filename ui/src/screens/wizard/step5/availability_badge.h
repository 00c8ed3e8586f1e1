#pragma once
// The availability badge of a catalogue item: forbidden before restricted before neither.

#include <string>

#include "src/catalogue/gear.h"

namespace mg::ui {

struct AvailabilityBadge {
  std::string class_names;
  std::string text;

  bool operator==(const AvailabilityBadge&) const = default;
};

AvailabilityBadge availability_badge(const GearData& item);

}  // namespace mg::ui
