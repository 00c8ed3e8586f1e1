/*
 * Reads process figures straight from /proc on every call. process_tree first maps each live
 * process to its parent using its stat file, then walks that map breadth first from the root.
 * cpu_seconds, resident_bytes and started_after_ms then read the stat or status file of each pid
 * they are handed. All reads go through proc_file, and a process that has vanished meanwhile reads
 * as empty, so it adds no ticks or memory.
 */
#include "process_tree.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace mg::bench {
namespace {

// A file of /proc/PID. A process that ends meanwhile (any on the machine while the tree is
// searched) fails the read, which counts as an empty file.
std::string proc_file(int pid, const char* name) {
  const std::string path = "/proc/" + std::to_string(pid) + "/" + name;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text;
  char chunk[4096];
  // Reads until read returns 0 or fails, appending each chunk, since the text's length is not
  // known in advance.
  for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) {
    text.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return text;
}

// The fields of /proc/PID/stat after the command name, which may itself hold spaces.
std::vector<std::string> stat_fields(int pid) {
  const std::string text = proc_file(pid, "stat");
  const auto name_end = text.rfind(')');
  if (name_end == std::string::npos) return {};
  // Searching for the last ')' keeps a ')' inside the command name from cutting it short. Skipping
  // it and the following space makes fields[0] the state letter.
  std::istringstream rest(text.substr(name_end + 2));
  std::vector<std::string> fields;
  for (std::string field; rest >> field;) fields.push_back(field);
  return fields;  // [0] state, [1] ppid, ... [11] utime, [12] stime, ... [19] starttime
}

long number(const std::string& text) {
  long value = 0;
  // A failed parse leaves value at 0, so a missing or malformed field counts as zero.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::vector<int> process_tree(int root) {
  std::multimap<int, int> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    int pid = 0;
    // Only numeric entries of /proc are processes; names such as "self" fail to parse and are
    // skipped.
    if (std::from_chars(name.data(), name.data() + name.size(), pid).ec != std::errc()) continue;
    const auto fields = stat_fields(pid);
    // The map is keyed by parent pid, so equal_range below yields each process's children.
    if (fields.size() > 1) children.emplace(static_cast<int>(number(fields[1])), pid);
  }
  std::vector<int> tree{root};
  // The vector grows while it is walked, so indexing is used rather than iterators. The walk ends
  // once no more children are appended. For example, root 100 with child 200, whose child is 300,
  // gives {100, 200, 300}.
  for (std::size_t i = 0; i < tree.size(); ++i) {
    const auto [first, last] = children.equal_range(tree[i]);
    for (auto child = first; child != last; ++child) tree.push_back(child->second);
  }
  return tree;
}

double cpu_seconds(const std::vector<int>& pids) {
  long ticks = 0;
  for (int pid : pids) {
    const auto fields = stat_fields(pid);
    // Fields 11 and 12 are utime and stime in clock ticks. At 100 ticks per second, a total of 250
    // ticks gives 2.5 seconds.
    if (fields.size() > 12) ticks += number(fields[11]) + number(fields[12]);
  }
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::uint64_t resident_bytes(const std::vector<int>& pids) {
  std::uint64_t bytes = 0;
  for (int pid : pids) {
    std::istringstream status(proc_file(pid, "status"));
    for (std::string line; std::getline(status, line);) {
      // VmRSS is given in kB, and the text after the six-character label is parsed. For example,
      // "VmRSS:   2048 kB" adds 2097152 bytes.
      if (!line.starts_with("VmRSS:")) continue;
      std::uint64_t kilobytes = 0;
      std::istringstream(line.substr(6)) >> kilobytes;
      bytes += kilobytes * 1024;
    }
  }
  return bytes;
}

std::optional<double> started_after_ms(int root, const std::string& prefix) {
  const auto start_ticks = [](int pid) {
    const auto fields = stat_fields(pid);
    return fields.size() > 19 ? number(fields[19]) : 0;
  };
  std::optional<long> first;
  for (int pid : process_tree(root)) {
    // The root itself is skipped, so only its descendants can match.
    if (pid == root || !command_name(pid).starts_with(prefix)) continue;
    const long ticks = start_ticks(pid);
    if (!first || ticks < *first) first = ticks;
  }
  if (!first) return std::nullopt;
  // starttime counts clock ticks since boot. A 35-tick gap between the root and the earliest
  // match, at 100 ticks per second, gives 350 ms.
  return static_cast<double>(*first - start_ticks(root)) * 1000.0 /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string command_name(int pid) {
  std::string name = proc_file(pid, "comm");
  // The kernel ends comm with a newline, which is dropped.
  if (name.ends_with('\n')) name.pop_back();
  return name;
}

}  // namespace mg::bench
