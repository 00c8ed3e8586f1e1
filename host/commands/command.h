#pragma once
// The contract between the command router and the eight commands: the table that names each
// command, the named arguments it takes in order, and the entry that runs it.

#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/result.h"
#include "host/services.h"

namespace mg::host {

struct CharacterSummary;  // the library index entry (host/library/character_summary.h)

// Compact JSON text a command has written itself, to keep an order of members that a generic
// value would sort (the library listing).
struct JsonText {
  std::string text;
};

// A successful answer: a value the router writes as compact JSON, or text already written.
using Reply = std::variant<nlohmann::json, JsonText>;

enum class ArgKind { AnyJson, Text, Summary };

struct ArgSpec {
  std::string_view key;
  ArgKind kind;
};

// The named arguments of one call, read by the router in the order of the command's specs:
// element i holds the value for spec i, of the alternative its kind names.
class CallArgs {
 public:
  using Value = std::variant<nlohmann::json, std::string, std::shared_ptr<const CharacterSummary>>;

  explicit CallArgs(std::vector<Value> values) : values_(std::move(values)) {}
  const nlohmann::json& json(std::size_t i) const { return std::get<nlohmann::json>(values_[i]); }
  const std::string& text(std::size_t i) const { return std::get<std::string>(values_[i]); }
  const CharacterSummary& summary(std::size_t i) const {
    return *std::get<std::shared_ptr<const CharacterSummary>>(values_[i]);
  }

 private:
  std::vector<Value> values_;
};

using CommandFn = Result<Reply> (*)(AppHandle& app, const CallArgs& args);

// Where a command's task runs. The library commands share one ordered lane, so each takes
// effect whole (character file and index together) and in the order the page sent it; the other
// commands run on the shared pool, where they may wait for the user in a file dialog without
// holding up the library.
enum class Lane { shared, library };

struct CommandEntry {
  std::string_view name;
  std::vector<ArgSpec> args;
  CommandFn run;
  Lane lane = Lane::shared;
};

// The eight commands, in the order the router lists them (host/commands/command_table.cpp).
std::span<const CommandEntry> command_table();

}  // namespace mg::host
