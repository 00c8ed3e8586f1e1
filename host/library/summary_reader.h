#pragma once
// Reading library entries from JSON text (the content of `library.json`), on the host's JSON
// lexer: the same grammar, nesting limit and wording as every other reader, plus what a record
// needs (a key given twice refused, the array form of six texts). Every error names its line and
// column.

#include <string_view>

#include "common/result.h"
#include "host/library/character_summary.h"
#include "host/json/reader.h"

namespace mg::host {

// The entry whose first token, `first`, the caller has just taken from `lexer`; `depth` counts
// the arrays and objects open around it. Object form (unknown keys skipped, each field once) or
// the array of the six texts in declaration order.
Result<CharacterSummary> read_summary(json::Lexer& lexer, const json::Token& first, int depth);

// The whole text: whitespace, one array of entries, whitespace. Any fault fails the whole list.
Result<LibraryList> read_summary_list(std::string_view text);

}  // namespace mg::host
