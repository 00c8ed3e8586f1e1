/*
 * Maps between metatypes and their option values by a linear search over kMetatypeOptions.
 */
#include "src/screens/wizard/elements/metatype_options.h"

namespace mg::ui {

MetatypeId parse_metatype(std::string_view value) {
  for (const MetatypeOption& option : kMetatypeOptions) {
    if (option.value == value) return option.metatype;
  }
  // An empty or unlisted value ends up here.
  return MetatypeId::Human;
}

std::string_view metatype_option_value(MetatypeId metatype) {
  for (const MetatypeOption& option : kMetatypeOptions) {
    if (option.metatype == metatype) return option.value;
  }
  // Reached only for a metatype missing from the table; the first entry is "human".
  return kMetatypeOptions.front().value;
}

}  // namespace mg::ui
