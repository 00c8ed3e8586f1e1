/*
 * Runs dmesg on each call and keeps its fault lines; a run counts them before, then prints those
 * past that count after.
 */
#include "kernel_log.h"

#include <glib.h>

#include <algorithm>
#include <iostream>
#include <sstream>

namespace mg::test {

std::vector<std::string> kernel_faults() {
  gchar* out = nullptr;
  std::vector<std::string> lines;
  if (!g_spawn_command_line_sync("dmesg", &out, nullptr, nullptr, nullptr)) return lines;
  std::istringstream log(out);
  g_free(out);
  for (std::string line; std::getline(log, line);) {
    if (line.find("segfault") != std::string::npos || line.find("trap") != std::string::npos) {
      lines.push_back(line);
    }
  }
  return lines;
}

void print_new_kernel_faults(std::size_t before_count, const std::vector<std::string>& after) {
  // std::min keeps the start inside `after` if the log shrank between the two reads, and then
  // nothing is printed.
  for (auto line = after.begin() + std::min(before_count, after.size()); line != after.end();
       ++line) {
    std::cout << "kernel: " << *line << '\n';
  }
}

}  // namespace mg::test
