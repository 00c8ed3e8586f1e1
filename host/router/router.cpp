#include "host/router/router.h"

#include <exception>

#include "host/json/reader.h"
#include "host/json/writer.h"

namespace mg::host {

namespace {

const CommandEntry* find_command(std::span<const CommandEntry> table, std::string_view name) {
  for (const CommandEntry& entry : table) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

Answer write_reply(const Reply& reply) {
  if (const auto* text = std::get_if<JsonText>(&reply)) return {true, text->text};
  return {true, json::write_compact(std::get<nlohmann::json>(reply))};
}

Answer answer_call(const RouterSetup& setup, const CommandEntry& entry, const PageCall& call) {
  auto arguments = json::read(call.arguments_json);
  if (!arguments) {
    return {false, "cannot read the arguments of command \"" + std::string(entry.name) +
                       "\": " + arguments.error()};
  }
  auto values = read_call_arguments(entry, *arguments, setup.read_summary);
  if (!values) return {false, values.error()};
  auto reply = entry.run(setup.app, *values);
  if (!reply) return {false, reply.error()};
  return write_reply(*reply);
}

}  // namespace

std::string command_not_found(std::string_view command) {
  std::string text = "command \"";
  text.append(command).append("\" not found");
  return text;
}

bool command_router(const RouterSetup& setup, PageCall& call) {
  const CommandEntry* entry = find_command(setup.table, call.command);
  if (entry == nullptr) return false;
  setup.pool.submit([&setup, entry, call = std::move(call)]() mutable {
    run_command(setup, *entry, std::move(call));
  });
  return true;
}

void run_command(const RouterSetup& setup, const CommandEntry& entry, PageCall call) {
  Answer answer;
  // Commands answer errors as values; anything thrown regardless still answers the call.
  try {
    answer = answer_call(setup, entry, call);
  } catch (const std::exception& error) {
    answer = {false, error.what()};
  }
  call.respond(std::move(answer));
}

}  // namespace mg::host
