#pragma once
// Reads the string members of a message the page posted into PageText (host/shell/shell.h),
// within the message's own handling: nothing of the message's script context is kept past it.
// WebKit lets such a context go once it has been idle a moment and makes a new one for later
// messages, and a context the host kept longer would end its virtual machine under a later
// message's feet. The plain conversion silently cuts a string off at an unpaired surrogate, so
// the text is read from its JSON form instead (host/shell/gtk/page_text_json.h).

#include <jsc/jsc.h>

#include <optional>

#include "host/shell/shell.h"

namespace mg::host::shell {

// The member `name` of `message` when it is a string; nothing otherwise.
std::optional<PageText> read_page_text(JSCValue* message, const char* name);

}  // namespace mg::host::shell
