#pragma once
// The compositing policy the program chooses on this machine, as one line for a benchmark's
// output, with the GL renderer it was chosen from.

#include <string>

namespace mg::bench {

std::string compositing_report();

}  // namespace mg::bench
