#include "host/shell/gtk/services/gtk_message_boxes.h"

#include <memory>
#include <utility>

namespace mg::host {

namespace {

GtkWidget* message_box(GtkWindow* parent, GtkMessageType type, GtkButtonsType buttons,
                       const std::string& text) {
  // The text goes in as an argument, never as a format.
  GtkWidget* box = gtk_message_dialog_new(parent, GTK_DIALOG_DESTROY_WITH_PARENT, type, buttons,
                                          "%s", text.c_str());
  gtk_widget_show(box);
  return box;
}

}  // namespace

void GtkMessageBoxes::show_message(const std::string& text) {
  GtkWidget* box = message_box(parent_, GTK_MESSAGE_INFO, GTK_BUTTONS_OK, text);
  g_signal_connect(box, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
}

void GtkMessageBoxes::ask_yes_no(const std::string& text, std::function<void(bool)> answer) {
  GtkWidget* box = message_box(parent_, GTK_MESSAGE_QUESTION, GTK_BUTTONS_OK_CANCEL, text);
  // Owned by the signal connection; a box destroyed unanswered (its window closed) answers no.
  auto* waiting = new std::function<void(bool)>(std::move(answer));
  g_signal_connect_data(
      box, "response", G_CALLBACK(+[](GtkWidget* widget, gint response, gpointer data) {
        auto& reply = *static_cast<std::function<void(bool)>*>(data);
        if (reply) std::exchange(reply, nullptr)(response == GTK_RESPONSE_OK);
        gtk_widget_destroy(widget);
      }),
      waiting,
      +[](gpointer data, GClosure*) {
        auto* reply = static_cast<std::function<void(bool)>*>(data);
        if (*reply) (*reply)(false);
        delete reply;
      },
      GConnectFlags{});
}

}  // namespace mg::host
