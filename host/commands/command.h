#pragma once
// The contract between the command router and the commands: the table that names each command,
// the record of arguments it takes and the lane it runs on. A command is one argument record (its
// fields listed once by `visit_fields`, host/commands/commands.h) and one table entry
// (host/commands/command_table.cpp).

#include <any>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "common/result.h"
#include "host/router/call_arguments.h"
#include "host/services.h"

namespace mg::host {

// Compact JSON text a command has written itself, to keep an order of members that a generic
// value would sort (the library listing).
struct JsonText {
  std::string text;
};

// A successful answer: a value the router writes as compact JSON, or text already written.
using Reply = std::variant<nlohmann::json, JsonText>;

// Where a command's task runs. The library commands share one ordered lane, so each takes
// effect whole (character file and index together) and in the order the page sent it; the other
// commands run on the shared pool, where they may wait for the user in a file dialog without
// holding up the library.
enum class Lane { shared, library };

// The arguments of a command that takes none.
struct NoArguments {};
template <class Visit>
void visit_fields(const NoArguments&, Visit&&) {}

struct CommandEntry {
  std::string_view name;
  // Reads the call's argument value into the command's argument record.
  Result<std::any> (*read)(std::string_view command, const nlohmann::json& arguments);
  // Runs the command with the record `read` made.
  Result<Reply> (*run)(AppHandle& app, const std::any& arguments);
  Lane lane = Lane::shared;
  bool takes_arguments = false;
};

namespace command_entries {

template <class Run>
struct ArgumentsOf;
template <class Args>
struct ArgumentsOf<Result<Reply> (*)(AppHandle&, const Args&)> {
  using type = Args;
};

}  // namespace command_entries

// The entry of the command `Run`, a `Result<Reply>(AppHandle&, const Args&)`: its arguments are
// read as its record `Args` and handed to it.
template <auto Run>
CommandEntry command_entry(std::string_view name, Lane lane = Lane::shared) {
  using Args = typename command_entries::ArgumentsOf<decltype(Run)>::type;
  return {name,
          [](std::string_view command, const nlohmann::json& arguments) -> Result<std::any> {
            MG_TRY_ASSIGN(args, read_call_arguments<Args>(command, arguments));
            return std::any(std::move(*args));
          },
          [](AppHandle& app, const std::any& arguments) {
            return Run(app, *std::any_cast<Args>(&arguments));
          },
          lane, takes_arguments<Args>()};
}

// Every command, in the order the router lists them (host/commands/command_table.cpp).
std::span<const CommandEntry> command_table();

}  // namespace mg::host
