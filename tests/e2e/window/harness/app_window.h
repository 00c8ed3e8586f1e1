#pragma once
// The real program on a virtual display of its own, with a private data folder, its main window
// shown and its start page loaded, driven through WebKit's remote inspector.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "child_process.h"
#include "common/result.h"
#include "inspector.h"
#include "x_windows.h"
#include "xvfb.h"

namespace mg::test {

class AppWindow {
 public:
  // Starts `executable` with HOME, XDG_DATA_HOME and TMPDIR inside `dir` (which may already hold
  // the user's data) and waits until its page has loaded.
  static Result<std::unique_ptr<AppWindow>> start(const std::string& executable,
                                                  const std::filesystem::path& dir);

  Inspector& page() { return *inspector_; }
  const std::string& display() const { return xvfb_->display(); }
  XWindowId window() const { return window_; }
  // What the program wrote to its error stream.
  std::string errors() const;

 private:
  AppWindow() = default;

  std::unique_ptr<Xvfb> xvfb_;
  std::optional<ChildProcess> app_;
  std::unique_ptr<Inspector> inspector_;
  XWindowId window_ = 0;
  std::filesystem::path errors_;
};

}  // namespace mg::test
