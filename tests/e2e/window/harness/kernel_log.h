#pragma once
// The kernel's own account of processes it ended: a run that counts crashes reads it before and
// after, as the exit status alone does not tell a fault from a kill.

#include <string>
#include <vector>

namespace mg::test {

// The kernel log's lines about a segmentation fault or a trap; empty when the log cannot be read.
std::vector<std::string> kernel_faults();

// The lines of `after` past the first `before_count`, as the run prints them.
void print_new_kernel_faults(std::size_t before_count, const std::vector<std::string>& after);

}  // namespace mg::test
