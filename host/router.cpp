#include "host/router.h"

namespace mg::host {

// The command table joins here with the page bridge; until then no command is known.
bool command_router(AppHandle&, PageCall&) { return false; }

}  // namespace mg::host
