#pragma once
// A script string read from its JSON text (JSON.stringify's form), which writes every unpaired
// surrogate as a \u escape: decoded here, a string is told apart and mended without anything run
// in the page's script context.

#include <optional>
#include <string_view>

#include "host/shell/shell.h"

namespace mg::host::shell {

// The text of a JSON string literal, each unpaired surrogate replaced by U+FFFD and the text then
// marked not well-formed; a NUL stays. Nothing when `json` is no string literal.
std::optional<PageText> page_text_from_json(std::string_view json);

}  // namespace mg::host::shell
