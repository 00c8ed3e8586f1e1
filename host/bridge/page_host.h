#pragma once
// Everything a window's page reaches of the host, put together in the order the start routine
// registers it: the window's opener service, the file-system grants (part of the bridge's
// allow-table), its native-dialog service with the page's message boxes, and then the command
// router over the command table, whose calls reach the page through the bridge over the
// window's page channel.

#include <string>
#include <utility>

#include "host/bridge/page_bridge.h"
#include "host/router/router.h"
#include "host/services.h"
#include "host/shell/shell.h"

namespace mg::host {

class PageHost {
 public:
  // Main thread, once the window and its web view exist and before the start page loads. The
  // host must outlive every command task, so the program keeps it until the process ends; the
  // channel and the services must live as long as the host.
  PageHost(shell::PageChannel& page, shell::WindowServices services, PathService& paths,
           shell::AppOrigin origin, std::string invocation_key)
      : app_{paths, services.file_dialogs, services.opener},
        router_{command_table(), app_, command_pool(), library_lane()},
        bridge_(page, {std::move(origin), std::move(invocation_key), router_, services.opener,
                       services.message_boxes}) {}

 private:
  AppHandle app_;
  RouterSetup router_;
  PageBridge bridge_;
};

}  // namespace mg::host
