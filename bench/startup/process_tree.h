#pragma once
// What a program and the processes it started cost, read from /proc: the web view's web and
// network processes are the window process's descendants.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mg::bench {

// `root` and every process below it.
std::vector<int> process_tree(int root);

// Seconds of CPU (user and system) the processes have used so far.
double cpu_seconds(const std::vector<int>& pids);

// Resident memory of the processes, in bytes.
std::uint64_t resident_bytes(const std::vector<int>& pids);

// Milliseconds from `root`'s start to that of its first descendant whose command name begins
// with `prefix` (the kernel's clock-tick resolution), or nothing while there is none.
std::optional<double> started_after_ms(int root, const std::string& prefix);

// The process's command name as the kernel keeps it (at most 15 bytes), e.g. "WebKitWebProces".
std::string command_name(int pid);

}  // namespace mg::bench
