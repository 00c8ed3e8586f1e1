#pragma once
// The operating system's own description of an errno value, as a command's error.

#include <system_error>

#include "common/result.h"

namespace mg::host {

inline Error os_error(int code) {
  return Error{std::error_code(code, std::system_category()).message()};
}

}  // namespace mg::host
