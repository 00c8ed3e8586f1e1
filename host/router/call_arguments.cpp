#include "host/router/call_arguments.h"

#include <vector>

#include "common/json/record_reader.h"
#include "host/json/reader.h"

namespace mg::host {

namespace {

Result<CallArgs::Value> read_value(const ArgSpec& spec, const nlohmann::json& value,
                                   const SummaryReader& read_summary) {
  switch (spec.kind) {
    case ArgKind::AnyJson:
      return CallArgs::Value{value};
    case ArgKind::Text: {
      auto text = json::read_from_value<std::string>(value);
      if (!text) return std::move(text).take_error();
      return CallArgs::Value{std::move(*text)};
    }
    case ArgKind::Summary: {
      auto summary = read_summary(value);
      if (!summary) return std::move(summary).take_error();
      return CallArgs::Value{std::move(*summary)};
    }
  }
  return Error{"unknown argument kind"};
}

}  // namespace

Result<nlohmann::json> read_argument_value(std::string_view text) {
  json::Lexer lexer(text);
  Result<json::Token> first = lexer.next();
  if (!first) return std::move(first).take_error();
  // Members of the outer object are read as if they stood at the top of their own text.
  const int outer_depth = first->kind == json::TokenKind::begin_object ? -1 : 0;
  Result<nlohmann::json> value = json::read_value(lexer, *first, outer_depth);
  if (!value) return value;
  if (Status end = lexer.expect_end(); !end) return std::move(end).take_error();
  return value;
}

std::string argument_refusal(std::string_view command, std::string_view key,
                             std::string_view reason) {
  std::string text = "cannot read argument \"";
  text.append(key).append("\" of command \"").append(command).append("\": ").append(reason);
  return text;
}

Result<CallArgs> read_call_arguments(const CommandEntry& entry, const nlohmann::json& arguments,
                                     const SummaryReader& read_summary) {
  std::vector<CallArgs::Value> values;
  values.reserve(entry.args.size());
  for (const ArgSpec& spec : entry.args) {
    // Exact key: find() on the object compares the key's bytes.
    const auto member = arguments.is_object() ? arguments.find(spec.key) : arguments.end();
    if (!arguments.is_object() || member == arguments.end()) {
      return Error{argument_refusal(entry.name, spec.key, "the key is missing")};
    }
    auto value = read_value(spec, *member, read_summary);
    if (!value) return Error{argument_refusal(entry.name, spec.key, value.error())};
    values.push_back(std::move(*value));
  }
  return CallArgs(std::move(values));
}

}  // namespace mg::host
