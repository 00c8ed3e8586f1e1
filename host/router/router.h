#pragma once
// The command router: takes a page call by name, starts it as a detached task on the command's
// lane (the ordered library lane or the shared pool) and answers the page from that task. It
// holds no state of its own.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "host/commands/command.h"
#include "host/router/worker_pool.h"

namespace mg::host {

// What a call answers: compact JSON text on success, the error text on failure.
struct Answer {
  bool ok = false;
  std::string text;
};

// Answers one call exactly once. Called on a worker thread: a transport that must answer on its
// own thread hands the answer over from here.
using Responder = std::function<void(Answer)>;

struct PageCall {
  std::string command;
  std::string arguments_json;  // the argument value as JSON text, "null" when there is none
  Responder respond;
};

// Everything the router reaches; it outlives every task it starts.
struct RouterSetup {
  std::span<const CommandEntry> table;
  AppHandle& app;
  WorkerPool& pool;          // the commands of the shared lane
  WorkerPool& library_lane;  // the library commands, one at a time in the order sent
};

// The text that rejects a call whose name is none of the table's; the name is echoed.
std::string command_not_found(std::string_view command);

// The text that rejects a call whose argument text cannot be read, with the reason.
std::string arguments_refusal(std::string_view command, std::string_view reason);

// True when the name is one of the table's (compared byte for byte, whole): the call is then
// answered exactly once, by its task or, when no thread can be had for it, at once with the
// reason. False otherwise, and then nothing ran and `call.respond` was not used.
bool command_router(const RouterSetup& setup, PageCall& call);

// Runs one call to its answer on the calling thread: reads the arguments (a command without
// arguments ignores the argument text unread), runs the command and answers. The router runs this
// as the task.
void run_command(const RouterSetup& setup, const CommandEntry& entry, PageCall call);

}  // namespace mg::host
