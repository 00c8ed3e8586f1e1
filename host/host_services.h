#pragma once
// The three host services the start routine registers, in this order: opener, file system,
// native dialogs.

#include "host/app_builder.h"

namespace mg::host {

HostService opener_service();
HostService file_system_service();
HostService dialog_service();

}  // namespace mg::host
