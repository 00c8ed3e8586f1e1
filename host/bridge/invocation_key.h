#pragma once

#include <string>

#include "common/result.h"

namespace mg::host {

// The per-run key that page-to-host calls must carry: 16 bytes from the system's random source as
// 20 characters of Z85 text. Made at every start and kept only in memory.
Result<std::string> make_invocation_key();

}  // namespace mg::host
