#pragma once
// The application builder the start routine creates first: the shell's defaults, among them the
// per-run invocation key that every page call must carry. The key lives in memory only.

#include <string>

#include "common/result.h"

namespace mg::host {

class AppBuilder {
 public:
  // The defaults, among them a fresh invocation key.
  static Result<AppBuilder> with_defaults();

  const std::string& invocation_key() const { return invocation_key_; }

 private:
  explicit AppBuilder(std::string invocation_key) : invocation_key_(std::move(invocation_key)) {}

  std::string invocation_key_;
};

}  // namespace mg::host
