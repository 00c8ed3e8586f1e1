#include "host/host_services.h"

namespace mg::host {

// The page scripts of the opener and the dialogs join here with the page bridge.
HostService opener_service() { return {"opener", ""}; }
HostService file_system_service() { return {"fs", ""}; }
HostService dialog_service() { return {"dialog", ""}; }

}  // namespace mg::host
