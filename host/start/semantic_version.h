#pragma once

#include <string_view>

#include "common/result.h"

namespace mg::host {

struct SemanticVersion {
  unsigned major = 0;
  unsigned minor = 0;
  unsigned patch = 0;
  bool operator==(const SemanticVersion&) const = default;
};

// Reads "MAJOR.MINOR.PATCH": three decimal numbers without sign, leading zeros or suffix.
Result<SemanticVersion> parse_semantic_version(std::string_view text);

}  // namespace mg::host
