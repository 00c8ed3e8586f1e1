#pragma once

#include "host/page_call.h"

namespace mg::host {

// The handler of page calls that address no host service: the eight commands.
bool command_router(AppHandle& app, PageCall& call);

}  // namespace mg::host
