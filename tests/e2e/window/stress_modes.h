#pragma once
// What the bounded stress runs share: the four ways a run drives a window (WebKit's remote
// inspector attached or not, the machine as it is or under a busy loop per core) and a user's
// pauses between actions.

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace mg::test {

struct Mode {
  bool inspector;
  bool loaded;
  std::string name() const {
    return std::string(inspector ? "inspector" : "no inspector") + (loaded ? ", loaded" : ", idle");
  }
};

// The modes whose names start with `prefix`, in the order a run takes them; all for "".
inline std::vector<Mode> modes_named(const std::string& prefix) {
  std::vector<Mode> modes = {{true, false}, {false, false}, {true, true}, {false, true}};
  std::erase_if(modes, [&](const Mode& mode) { return !mode.name().starts_with(prefix); });
  return modes;
}

// A user's pause to read the screen or a dialog: mostly short, now and then past the ten idle
// seconds after which the engine lets the script context of the page's messages go and reads
// the next message in a new one.
inline void user_pause(std::mt19937& random) {
  const int ms = random() % 5 == 0 ? std::uniform_int_distribution<>(9000, 13000)(random)
                                   : std::uniform_int_distribution<>(0, 2000)(random);
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The `--name=` argument's value among `argv`, or `fallback`.
inline std::string argument_value(int argc, char** argv, const std::string& name,
                                  const std::string& fallback) {
  const std::string prefix = "--" + name + "=";
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.starts_with(prefix)) return argument.substr(prefix.size());
  }
  return fallback;
}

}  // namespace mg::test
