#pragma once
// What a program and the processes it started cost, read from /proc: the web view's web and
// network processes are the window process's descendants.

#include <cstdint>
#include <string>
#include <vector>

namespace mg::bench {

// `root` and every process below it.
std::vector<int> process_tree(int root);

// Seconds of CPU (user and system) the processes have used so far.
double cpu_seconds(const std::vector<int>& pids);

// Resident memory of the processes, in bytes.
std::uint64_t resident_bytes(const std::vector<int>& pids);

// The process's command name as the kernel keeps it (at most 15 bytes), e.g. "WebKitWebProces".
std::string command_name(int pid);

}  // namespace mg::bench
