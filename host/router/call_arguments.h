#pragma once
// Reads the named arguments of one call in the order of the command's table entry.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "common/result.h"
#include "host/commands/command.h"

namespace mg::host {

// Reads a library summary out of an argument's value; the error is the reader's description.
using SummaryReader =
    std::function<Result<std::shared_ptr<const CharacterSummary>>(const nlohmann::json& value)>;

// The text of a refusal: names the key and the command and gives the reason.
std::string argument_refusal(std::string_view command, std::string_view key,
                             std::string_view reason);

// The argument value of a call, read from its JSON text. The object that carries the named
// arguments adds no level: each argument may nest as deeply as a stored document, so every
// document the host hands out is accepted back.
Result<nlohmann::json> read_argument_value(std::string_view text);

// The values for every spec of `entry`, or the refusal of the first one that is missing or of
// the wrong kind. `arguments` is the call's whole argument value.
Result<CallArgs> read_call_arguments(const CommandEntry& entry, const nlohmann::json& arguments,
                                     const SummaryReader& read_summary);

}  // namespace mg::host
