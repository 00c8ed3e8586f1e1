/*
 * Finds a page call's table entry by name, moves the call into a shared task on that entry's lane,
 * and in that task reads the arguments, runs the command and turns its reply into an Answer. Every
 * failure along that path becomes an Answer with ok false. Once the router accepts a call, that
 * call is answered once, either by its task or at once when the lane refuses it.
 */
#include "host/router/router.h"

#include <exception>
#include <memory>

#include "common/json/record_errors.h"
#include "host/json/reader.h"
#include "host/json/writer.h"

namespace mg::host {

namespace {

// A linear scan where the first entry with exactly the same bytes wins.
const CommandEntry* find_command(std::span<const CommandEntry> table, std::string_view name) {
  for (const CommandEntry& entry : table) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

Answer write_reply(const Reply& reply) {
  // A reply that is already JSON text passes through as is; only a value is written out in compact
  // form.
  if (const auto* text = std::get_if<JsonText>(&reply)) return {true, text->text};
  return {true, json::write_compact(std::get<nlohmann::json>(reply))};
}

Result<std::any> read_arguments(const CommandEntry& entry, const PageCall& call) {
  // A command without fields gets a null value, and its argument text is never parsed, so even
  // unreadable text cannot refuse it.
  if (!entry.takes_arguments) return entry.read(entry.name, nlohmann::json());
  auto arguments = read_argument_value(call.arguments_json);
  if (!arguments) {
    return Error{arguments_refusal(entry.name, arguments.error())};
  }
  return entry.read(entry.name, *arguments);
}

Answer answer_call(const RouterSetup& setup, const CommandEntry& entry, const PageCall& call) {
  auto values = read_arguments(entry, call);
  // A refusal ends the call before the command runs.
  if (!values) return {false, values.error()};
  auto reply = entry.run(setup.app, *values);
  if (!reply) return {false, reply.error()};
  return write_reply(*reply);
}

}  // namespace

std::string command_not_found(std::string_view command) {
  std::string text = "command \"";
  text.append(json::echoed(command)).append("\" not found");
  return text;
}

std::string arguments_refusal(std::string_view command, std::string_view reason) {
  std::string text = "cannot read the arguments of command \"";
  text.append(json::echoed(command)).append("\": ").append(reason);
  return text;
}

bool command_router(const RouterSetup& setup, PageCall& call) {
  const CommandEntry* entry = find_command(setup.table, call.command);
  if (entry == nullptr) return false;
  // Shared so that the call can still be answered when the pool has to turn its task away.
  auto owned = std::make_shared<PageCall>(std::move(call));
  WorkerPool& lane = entry->lane == Lane::library ? setup.library_lane : setup.pool;
  const Status started =
      lane.submit([&setup, entry, owned] { run_command(setup, *entry, std::move(*owned)); });
  if (!started) {
    owned->respond({false, "command \"" + std::string(entry->name) +
                               "\" could not be started: " + started.error()});
  }
  // True even after a refusal, because the call has already been answered.
  return true;
}

void run_command(const RouterSetup& setup, const CommandEntry& entry, PageCall call) {
  Answer answer;
  // Commands answer errors as values; anything thrown regardless still answers the call.
  try {
    answer = answer_call(setup, entry, call);
  } catch (const std::exception& error) {
    // The exception's what() text becomes the error answer, so the call still reaches respond
    // below.
    answer = {false, error.what()};
  }
  call.respond(std::move(answer));
}

}  // namespace mg::host
