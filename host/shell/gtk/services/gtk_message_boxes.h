#pragma once
// GTK message boxes over the window: the page's alert and confirm, and the host's own questions.

#include <gtk/gtk.h>

#include <functional>

#include "host/services.h"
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

// A modal question box over the parent, not yet shown, with the question's text and detail and
// the buttons "_Cancel" (GTK_RESPONSE_CANCEL, the default) and the accepting one
// (GTK_RESPONSE_ACCEPT). Main thread.
GtkWidget* question_box(GtkWindow* parent, const Question& question);

// Shows the question box, which goes with its parent, and answers once: true for the accepting
// button, false for any other response or when the box is destroyed unanswered. Main thread.
void ask_question(GtkWindow* parent, const Question& question, std::function<void(bool)> answer);

}  // namespace mg::host
