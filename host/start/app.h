#pragma once
// The start routine and the application it assembles.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/result.h"
#include "host/bridge/page_host.h"
#include "host/bundle/embedded_asset.h"
#include "host/library/library_lock.h"
#include "host/shell/shell.h"
#include "host/start/config.h"

namespace mg::host {

// The assembled application: the run's invocation key, which every page call must carry and
// which lives in memory only, the context and the engine. Each window's page host (host/bridge/)
// joins the view's page channel and services to the command router before its first page.
class Application {
 public:
  Application(std::string invocation_key, AppContext context,
              std::unique_ptr<shell::Engine> engine);

  // What a start that opened the window system comes to.
  enum class Start {
    own_window,           // this copy serves the bundle and opens the window
    other_window_raised,  // a copy in this session runs: it was asked to show its window
    library_in_use,       // a copy elsewhere (no shared session bus) holds the library
  };

  // Opens the window system, makes sure no other copy runs on the library and serves the
  // bundle. Fails without a display.
  Result<Start> build();
  // Runs the event loop until the window closes; every configured window is created when the
  // loop is ready. Answers the loop's exit code.
  int run();

 private:
  Status open_windows();

  std::string invocation_key_;
  AppContext context_;
  std::unique_ptr<shell::Engine> engine_;
  std::unique_ptr<PathService> paths_;
  std::optional<LibraryLock> library_lock_;
  std::vector<std::unique_ptr<PageHost>> page_hosts_;
};

// Makes a fresh invocation key, builds the context on its own thread, builds the
// application and runs it. Never returns: the process ends with the event loop; with exit code
// 0 at once when another copy in the session was asked to show its window instead; or with exit
// code 101 and one line on the standard error stream when any step fails, a library held by
// another copy included (no window of this start is open, as with every other failed start).
[[noreturn]] void run(std::span<const EmbeddedAsset> assets);

}  // namespace mg::host
