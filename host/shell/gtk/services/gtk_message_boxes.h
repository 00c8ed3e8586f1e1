#pragma once
// The page's alert and confirm as GTK message boxes over the window.

#include <gtk/gtk.h>

#include "host/shell/page_dialogs.h"

namespace mg::host {

class GtkMessageBoxes : public PageDialogs {
 public:
  explicit GtkMessageBoxes(GtkWindow* parent) : parent_(parent) {}
  void show_message(const std::string& text) override;
  void ask_yes_no(const std::string& text, std::function<void(bool)> answer) override;

 private:
  GtkWindow* parent_;
};

}  // namespace mg::host
