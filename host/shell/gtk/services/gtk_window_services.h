#pragma once
// The native services of one GTK window, as the page host reaches them (WindowServices).

#include <gtk/gtk.h>

#include "host/shell/gtk/services/gio_opener.h"
#include "host/shell/gtk/services/gtk_file_dialogs.h"
#include "host/shell/gtk/services/gtk_message_boxes.h"
#include "host/shell/shell.h"

namespace mg::host::shell {

class GtkWindowServices {
 public:
  // Main thread, once the window exists. Its dialogs close with it.
  explicit GtkWindowServices(GtkWindow* window) : message_boxes_(window) {
    file_dialogs_.close_with(GTK_WIDGET(window));
  }

  WindowServices services() { return {file_dialogs_, message_boxes_, opener_}; }

 private:
  GioOpener opener_;
  GtkFileDialogs file_dialogs_;
  GtkMessageBoxes message_boxes_;
};

}  // namespace mg::host::shell
