#pragma once

#include <memory>
#include <string>

#include "child_process.h"

namespace mg::test {

// A virtual X display of its own for one test, on the first free display number.
class Xvfb {
 public:
  static Result<std::unique_ptr<Xvfb>> start();
  const std::string& display() const { return display_; }

 private:
  Xvfb(ChildProcess process, std::string display)
      : process_(std::move(process)), display_(std::move(display)) {}
  ChildProcess process_;
  std::string display_;
};

}  // namespace mg::test
