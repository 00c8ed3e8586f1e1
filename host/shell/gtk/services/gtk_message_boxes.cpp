/*
 * Builds GTK message boxes over the parent window and turns their responses into callbacks.
 * show_message's box destroys itself on any response and reports nothing back. ask_yes_no and
 * ask_question both go through answer_once, which calls the answer at most once, false when the
 * box is destroyed unanswered. ask_question builds its modal box with question_box and shows it
 * only after the handler is connected.
 */
#include "host/shell/gtk/services/gtk_message_boxes.h"

#include <memory>
#include <utility>

namespace mg::host {

namespace {

// Shown at once and destroyed with its parent, so an open box does not outlive the window.
GtkWidget* message_box(GtkWindow* parent, GtkMessageType type, GtkButtonsType buttons,
                       const std::string& text) {
  // The text goes in as an argument, never as a format.
  GtkWidget* box = gtk_message_dialog_new(parent, GTK_DIALOG_DESTROY_WITH_PARENT, type, buttons,
                                          "%s", text.c_str());
  gtk_widget_show(box);
  return box;
}

// Answers once whether the box's response was the accepting one, then destroys the box. The
// answer is owned by the signal connection, so a box destroyed unanswered (its window closed)
// answers no.
void answer_once(GtkWidget* box, gint accepting, std::function<void(bool)> answer) {
  struct Waiting {
    gint accepting;
    std::function<void(bool)> reply;
  };
  g_signal_connect_data(
      box, "response", G_CALLBACK(+[](GtkWidget* widget, gint response, gpointer data) {
        auto& waiting = *static_cast<Waiting*>(data);
        // std::exchange empties reply before calling it, so a later response or the destroy
        // notifier cannot answer again.
        if (waiting.reply) std::exchange(waiting.reply, nullptr)(response == waiting.accepting);
        gtk_widget_destroy(widget);
      }),
      new Waiting{accepting, std::move(answer)},
      +[](gpointer data, GClosure*) {
        // Runs when the connection goes: an unanswered box reaches here with reply still set and
        // answers false.
        auto* waiting = static_cast<Waiting*>(data);
        if (waiting->reply) waiting->reply(false);
        delete waiting;
      },
      GConnectFlags{});
}

}  // namespace

void GtkMessageBoxes::show_message(const std::string& text) {
  GtkWidget* box = message_box(parent_, GTK_MESSAGE_INFO, GTK_BUTTONS_OK, text);
  g_signal_connect(box, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
}

void GtkMessageBoxes::ask_yes_no(const std::string& text, std::function<void(bool)> answer) {
  GtkWidget* box = message_box(parent_, GTK_MESSAGE_QUESTION, GTK_BUTTONS_OK_CANCEL, text);
  // Only OK counts as yes; Cancel or closing the box answers false.
  answer_once(box, GTK_RESPONSE_OK, std::move(answer));
}

GtkWidget* question_box(GtkWindow* parent, const Question& question) {
  GtkWidget* box = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                                          GTK_BUTTONS_NONE, "%s", question.text.c_str());
  if (!question.detail.empty()) {
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(box), "%s",
                                             question.detail.c_str());
  }
  gtk_dialog_add_buttons(GTK_DIALOG(box), "_Cancel", GTK_RESPONSE_CANCEL,
                         question.accept_label.c_str(), GTK_RESPONSE_ACCEPT, nullptr);
  // With Cancel as the default response, Enter alone declines.
  gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
  return box;
}

void ask_question(GtkWindow* parent, const Question& question, std::function<void(bool)> answer) {
  GtkWidget* box = question_box(parent, question);
  // question_box does not set this itself; a box destroyed with its parent then answers false
  // through answer_once.
  gtk_window_set_destroy_with_parent(GTK_WINDOW(box), TRUE);
  answer_once(box, GTK_RESPONSE_ACCEPT, std::move(answer));
  gtk_widget_show(box);
}

}  // namespace mg::host
