#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "common/result.h"

namespace mg::host {

// 8 MiB: the application context is built on a thread of this stack size.
inline constexpr std::size_t kContextStackBytes = 8 * 1024 * 1024;

// Runs `job` once on a new thread with a stack of `stack_bytes` and waits for it to end. Fails
// with the system's reason when the thread cannot be started.
Status run_on_thread(std::size_t stack_bytes, std::string_view name,
                     const std::function<void()>& job);

}  // namespace mg::host
