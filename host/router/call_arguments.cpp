#include "host/router/call_arguments.h"

#include "host/json/reader.h"

namespace mg::host {

Result<nlohmann::json> read_argument_value(std::string_view text) {
  json::Lexer lexer(text);
  MG_TRY_ASSIGN(first, lexer.next());
  // Members of the outer object are read as if they stood at the top of their own text.
  const int outer_depth = first->kind == json::TokenKind::begin_object ? -1 : 0;
  Result<nlohmann::json> value = json::read_value(lexer, *first, outer_depth);
  if (!value) return value;
  MG_TRY(lexer.expect_end());
  return value;
}

std::string argument_refusal(std::string_view command, std::string_view key,
                             std::string_view reason) {
  std::string text = "cannot read argument \"";
  text.append(key).append("\" of command \"").append(command).append("\": ").append(reason);
  return text;
}

}  // namespace mg::host
