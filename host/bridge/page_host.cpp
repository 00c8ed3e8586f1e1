/*
 * Builds the host a window's page reaches: the application handle over the path, file-dialog and
 * opener services, the command router over that handle, and the bridge over the page channel.
 */
#include "host/bridge/page_host.h"

#include "host/library/character_summary.h"

namespace mg::host {

// Members are built in declaration order (app_, router_, bridge_), so each reference handed on
// names a member that is already constructed.
PageHost::PageHost(shell::PageChannel& page, shell::WindowServices services, PathService& paths,
                   shell::AppOrigin origin, std::string invocation_key)
    : app_{paths, services.file_dialogs, services.opener},
      router_{command_table(), app_, command_pool(), library_lane(), read_summary_argument},
      bridge_(page, {std::move(origin), std::move(invocation_key), router_, services.opener,
                     services.message_boxes}) {}

}  // namespace mg::host
