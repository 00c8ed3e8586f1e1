#pragma once

#include <memory>
#include <string>

#include "host/services.h"
#include "host/shell/shell.h"

namespace mg::host {

// One call from the page: a command name, its argument value as JSON text, and the reply that
// answers it once.
struct PageCall {
  std::string command;
  std::string args_json;
  std::unique_ptr<shell::Reply> reply;
};

// Takes a call that does not address a host service. Answers true when it took the call (and
// will answer it), false when it does not know the command.
using CallHandler = bool (*)(AppHandle& app, PageCall& call);

}  // namespace mg::host
