#pragma once
// Reads the named arguments of one call into the command's argument record: a type whose fields
// are listed once, beside it, by `visit_fields(record, visit)` (as common/json/record_reader.h's
// records are). Each field is read by that record reader; a field of type nlohmann::json takes
// any value as given.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/json/record_reader.h"
#include "common/result.h"

namespace mg::host {

// The text of a refusal: names the key and the command and gives the reason.
std::string argument_refusal(std::string_view command, std::string_view key,
                             std::string_view reason);

// The argument value of a call, read from its JSON text. The object that carries the named
// arguments adds no level: each argument may nest as deeply as a stored document, so every
// document the host hands out is accepted back.
Result<nlohmann::json> read_argument_value(std::string_view text);

// Whether a record of `Args` has any field (a command without one ignores its argument text).
template <class Args>
bool takes_arguments() {
  Args sample{};
  bool any = false;
  visit_fields(sample, [&](std::string_view, auto&) { any = true; });
  return any;
}

// Every field of `Args` from the member of `arguments` with its exact key, or the refusal of the
// first field, in declared order, that is missing or of the wrong kind. `arguments` is the call's
// whole argument value; other members are ignored.
template <class Args>
Result<Args> read_call_arguments(std::string_view command, const nlohmann::json& arguments) {
  Args record{};
  std::string refusal;
  visit_fields(record, [&]<class F>(std::string_view key, F& field) {
    if (!refusal.empty()) return;
    // Exact key: find() on the object compares the key's bytes.
    const auto member = arguments.is_object() ? arguments.find(key) : arguments.end();
    if (!arguments.is_object() || member == arguments.end()) {
      refusal = argument_refusal(command, key, "the key is missing");
    } else if constexpr (std::is_same_v<F, nlohmann::json>) {
      field = *member;
    } else {
      auto value = ::mg::json::read_from_value<F>(*member);
      if (!value) {
        refusal = argument_refusal(command, key, value.error());
      } else {
        field = std::move(*value);
      }
    }
  });
  if (!refusal.empty()) return Error{std::move(refusal)};
  return record;
}

}  // namespace mg::host
