#include "host/shell/gtk/services/page_host.h"

#include "host/commands/character_summary.h"

namespace mg::host {

PageHost::PageHost(GtkWindow* window, WebKitWebView* view, PathService& paths, AppOrigin origin,
                   std::string invocation_key)
    : message_boxes_(window),
      app_{paths, file_dialogs_, opener_},
      router_{command_table(), app_, command_pool(), library_lane(), read_summary_argument},
      bridge_(view,
              {std::move(origin), std::move(invocation_key), router_, opener_, message_boxes_}) {
  file_dialogs_.close_with(GTK_WIDGET(window));
}

}  // namespace mg::host
