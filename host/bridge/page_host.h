#pragma once
// Everything a window's page reaches of the host, put together in the order the start routine
// registers it: the opener service, the file-system grants (part of the bridge's allow-table),
// the native-dialog service with the page's message boxes, and then the command router over
// the eight commands, whose calls reach the page through the bridge of the window's web view.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "host/shell/gtk/bridge/page_bridge.h"
#include "host/shell/gtk/services/gio_opener.h"
#include "host/shell/gtk/services/gtk_file_dialogs.h"
#include "host/shell/gtk/services/gtk_message_boxes.h"

namespace mg::host {

class PageHost {
 public:
  // Main thread, once the window and its web view exist and before the start page loads. The
  // host must outlive every command task, so the program keeps it until the process ends.
  PageHost(GtkWindow* window, WebKitWebView* view, PathService& paths, AppOrigin origin,
           std::string invocation_key);

 private:
  GioOpener opener_;
  GtkFileDialogs file_dialogs_;
  GtkMessageBoxes message_boxes_;
  AppHandle app_;
  RouterSetup router_;
  PageBridge bridge_;
};

}  // namespace mg::host
