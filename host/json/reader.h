#pragma once
// The host reads JSON with the grammar, limits and wording it shares with the page: its JSON
// code names them as its own.

#include "common/json/lexer.h"
#include "common/json/messages.h"
#include "common/json/utf8.h"
#include "common/json/value_reader.h"

namespace mg::host::json {

using namespace ::mg::json;

}  // namespace mg::host::json
