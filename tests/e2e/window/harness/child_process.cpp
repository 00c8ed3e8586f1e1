/*
 * Wraps GLib's GSubprocess: the start functions set up a launcher and hand it to spawn, and
 * ChildProcess owns the resulting process until its destructor kills and reaps it. GLib only
 * learns that a child has exited from a child watch served on the default main context. So
 * running, and through it pid, end_signal and wait_for_exit, first pump that context. pump_events
 * and pump_events_for do that pumping for the rest of the harness as well.
 */
#include "child_process.h"

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace mg::test {

void pump_events(std::chrono::milliseconds for_at_most) {
  const auto end = std::chrono::steady_clock::now() + for_at_most;
  // Dispatches one main-context iteration at a time without blocking and stops once `end` has
  // passed, so a 0 ms call runs at most one iteration. When nothing is pending it sleeps for up to
  // 10 ms but never past `end`, so a 0 ms call does not sleep at all.
  while (g_main_context_iteration(nullptr, FALSE)) {
    if (std::chrono::steady_clock::now() >= end) return;
  }
  std::this_thread::sleep_until(
      std::min(end, std::chrono::steady_clock::now() + std::chrono::milliseconds(10)));
}

void pump_events_for(std::chrono::milliseconds period) {
  const auto end = std::chrono::steady_clock::now() + period;
  while (std::chrono::steady_clock::now() < end) {
    // Passes only the time still left, so the last call never runs past the period.
    pump_events(std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now()));
  }
}

namespace {

// Starts `argv` from `launcher`, which it takes, with the environment changed by `env`.
Result<GSubprocess*> spawn(GSubprocessLauncher* launcher, const std::vector<std::string>& argv,
                           const std::map<std::string, std::string>& env) {
  for (const auto& [name, value] : env) {
    if (value.empty())
      g_subprocess_launcher_unsetenv(launcher, name.c_str());
    else
      g_subprocess_launcher_setenv(launcher, name.c_str(), value.c_str(), TRUE);
  }
  std::vector<const gchar*> args;
  for (const std::string& arg : argv) args.push_back(arg.c_str());
  args.push_back(nullptr);
  GError* error = nullptr;
  GSubprocess* process = g_subprocess_launcher_spawnv(launcher, args.data(), &error);
  // The launcher is released on success and on failure alike; the error's text is copied out
  // before the GError is freed.
  g_object_unref(launcher);
  if (process == nullptr) {
    std::string message = error->message;
    g_error_free(error);
    return Error{message};
  }
  return process;
}

}  // namespace

Result<ChildProcess> ChildProcess::start(const std::vector<std::string>& argv,
                                         const std::map<std::string, std::string>& env,
                                         const std::filesystem::path& stderr_file,
                                         std::optional<std::uint64_t> address_space_bytes) {
  GSubprocessLauncher* launcher = g_subprocess_launcher_new(G_SUBPROCESS_FLAGS_STDOUT_SILENCE);
  // Set in the child between fork and exec, which happen before spawn returns.
  rlimit limit{};
  if (address_space_bytes) {
    // Both the soft and the hard limit are set, so the program cannot raise its own address-space
    // bound.
    limit.rlim_cur = limit.rlim_max = *address_space_bytes;
    g_subprocess_launcher_set_child_setup(
        launcher, [](gpointer bounds) { setrlimit(RLIMIT_AS, static_cast<rlimit*>(bounds)); },
        &limit, nullptr);
  }
  g_subprocess_launcher_set_stderr_file_path(launcher, stderr_file.c_str());
  Result<GSubprocess*> process = spawn(launcher, argv, env);
  if (!process) return std::move(process).take_error();
  return ChildProcess(*process);
}

Result<ChildProcess> ChildProcess::start_keeping_output(
    const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
    const std::filesystem::path& output_file) {
  GSubprocessLauncher* launcher = g_subprocess_launcher_new(G_SUBPROCESS_FLAGS_STDERR_MERGE);
  g_subprocess_launcher_set_stdout_file_path(launcher, output_file.c_str());
  Result<GSubprocess*> process = spawn(launcher, argv, env);
  if (!process) return std::move(process).take_error();
  return ChildProcess(*process);
}

ChildProcess::~ChildProcess() {
  if (process_ == nullptr) return;
  if (running()) {
    // Force-exits the child, then waits so that it is reaped before the object is released.
    g_subprocess_force_exit(process_);
    g_subprocess_wait(process_, nullptr, nullptr);
  }
  g_object_unref(process_);
}

bool ChildProcess::running() {
  pump_events(std::chrono::milliseconds(0));
  // GLib clears the identifier once it has seen the child exit, and the pump just above gives it
  // the chance to see that.
  return g_subprocess_get_identifier(process_) != nullptr;
}

int ChildProcess::end_signal() {
  if (running() || !g_subprocess_get_if_signaled(process_)) return 0;
  return g_subprocess_get_term_sig(process_);
}

int ChildProcess::pid() {
  const char* identifier = running() ? g_subprocess_get_identifier(process_) : nullptr;
  return identifier != nullptr ? std::atoi(identifier) : 0;
}

std::optional<int> ChildProcess::wait_for_exit(std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (running()) {
    if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    pump_events(std::chrono::milliseconds(20));
  }
  // A program ended by a signal has no exit status, so it answers nothing here, just as on a
  // timeout.
  if (!g_subprocess_get_if_exited(process_)) return std::nullopt;
  return g_subprocess_get_exit_status(process_);
}

std::string read_text_file(const std::filesystem::path& path) {
  // A missing file reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace mg::test
