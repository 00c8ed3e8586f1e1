/*
 * Assembles and starts the application. run makes the invocation key and builds the context on a
 * large-stack thread. Application::build opens the display, settles the single-instance claim and
 * takes the library lock. Application::run creates every configured window once the event loop is
 * ready. Failures end the process through fatal_stop, and the loop's exit code ends it through
 * end_process.
 */
#include "host/start/app.h"

#include <optional>
#include <string>

#include "host/bridge/invocation_key.h"
#include "host/library/library_files.h"
#include "host/start/fatal.h"
#include "host/start/stack_thread.h"
#include "host/start/start_guard.h"

namespace mg::host {

// paths_ reads context_.config.identifier, which works because context_ is declared, and so built,
// before paths_.
Application::Application(std::string invocation_key, AppContext context,
                         std::unique_ptr<shell::Engine> engine)
    : invocation_key_(std::move(invocation_key)),
      context_(std::move(context)),
      engine_(std::move(engine)),
      paths_(shell::make_path_service(std::string(context_.config.identifier))) {}

Result<Application::Start> Application::build() {
  MG_TRY(engine_->open_display());
  if (!engine_->claim_single_instance(context_.config.identifier)) {
    return Start::other_window_raised;
  }
  // Served first: a start under an address-space limit fails there and leaves no folder behind.
  // Serving writes nothing, so a copy that the lock refuses has written nothing either.
  engine_->serve(context_.assets);
  if (Result<std::filesystem::path> folder = library_dir(*paths_)) {
    // The lock stays held in library_lock_ for the application's life; when no folder can be
    // found, no lock is taken and the start goes on.
    library_lock_.emplace(LibraryLock::take(*folder));
    if (library_lock_->state() == LibraryLock::State::busy) return Start::library_in_use;
  }
  return Start::own_window;
}

int Application::run() {
  return engine_->run([this] {
    if (Status opened = open_windows(); !opened) {
      fatal_stop("failed to set up the application: " + opened.error());
    }
    // The guard ends only after every window is created, so a memory stop while creating them
    // still counts as a failed start.
    end_start_guard();
  });
}

Status Application::open_windows() {
  for (const shell::WindowOptions& options : context_.config.windows) {
    MG_TRY_ASSIGN(view, engine_->create_window(options, context_.icon));
    // The page host is built before the first navigation, so the channel's handler and start
    // scripts are in place before any page loads.
    page_hosts_.push_back(std::make_unique<PageHost>(
        (*view)->page(), (*view)->services(), *paths_,
        shell::AppOrigin{std::string(shell::kAppScheme), std::string(shell::kAppHost)},
        invocation_key_));
    (*view)->navigate(std::string(shell::kAppOrigin) + "/" + options.start_page);
  }
  return {};
}

void run(std::span<const EmbeddedAsset> assets) {
  Result<std::string> key = make_invocation_key();
  if (!key) fatal_stop("error while running the application: " + key.error());

  // run_on_thread joins the thread before returning, so after a successful start the optional
  // always holds the result.
  std::optional<Result<AppContext>> context;
  const Status started = run_on_thread(kContextStackBytes, "app-context",
                                       [&] { context.emplace(build_app_context(assets)); });
  if (!started) fatal_stop("unable to create thread with 8MiB stack: " + started.error());
  if (!context->ok()) {
    fatal_stop("building the generated application context failed during creation: " +
               context->error());
  }

  Application app(std::move(*key), std::move(**context), shell::make_engine());
  const Result<Application::Start> start = app.build();
  if (!start) fatal_stop("error while running the application: " + start.error());
  if (*start == Application::Start::other_window_raised) end_process(0);
  if (*start == Application::Start::library_in_use) {
    fatal_stop("the library is open in another window");
  }
  end_process(app.run());
}

}  // namespace mg::host
