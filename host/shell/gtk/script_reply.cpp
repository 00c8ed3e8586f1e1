/*
 * A reply holds its own references to the message's reply and script context in a Pending, which
 * is handed to the main loop once, by resolve, by reject or by the destructor. There the value is
 * built from JSON in the kept context, or the error is returned, and deleting the Pending drops
 * both references.
 */
#include "host/shell/gtk/script_reply.h"

#include <optional>
#include <string>

namespace mg::host::shell {

struct ScriptReply::Pending {
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  std::optional<std::string> json;   // the value to resolve with
  std::optional<std::string> error;  // or the text to reject with

  ~Pending() {
    g_object_unref(context);
    webkit_script_message_reply_unref(reply);
  }

  void answer() {
    if (json) {
      // JSON text that does not parse turns the answer into a rejection.
      JSCValue* value = jsc_value_new_from_json(context, json->c_str());
      if (value != nullptr) {
        webkit_script_message_reply_return_value(reply, value);
        g_object_unref(value);
        return;
      }
      error = "the host answered text that is not JSON";
    }
    // Neither is set when the destructor settled the Pending, and then only the references are
    // dropped.
    if (error) webkit_script_message_reply_return_error_message(reply, error->c_str());
  }

  // Answers (if there is an answer) and releases, on the main loop.
  static void settle_on_main_loop(Pending* pending) {
    // The destroy function deletes the Pending once the callback has run; on a thread that can
    // take the default context, GLib may run the callback at once.
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          static_cast<Pending*>(data)->answer();
          return G_SOURCE_REMOVE;
        },
        pending, [](gpointer data) { delete static_cast<Pending*>(data); });
  }
};

ScriptReply::ScriptReply(WebKitScriptMessageReply* reply, JSCValue* message)
    : pending_(new Pending{webkit_script_message_reply_ref(reply),
                           JSC_CONTEXT(g_object_ref(jsc_value_get_context(message))),
                           std::nullopt, std::nullopt}) {}

ScriptReply::~ScriptReply() {
  if (pending_ != nullptr) Pending::settle_on_main_loop(pending_);
}

void ScriptReply::resolve(std::string json_text) {
  if (pending_ == nullptr) return;
  pending_->json = std::move(json_text);
  // Taking pending_ out keeps a second answer, or the destructor, from settling it again.
  Pending::settle_on_main_loop(std::exchange(pending_, nullptr));
}

void ScriptReply::reject(std::string message) {
  if (pending_ == nullptr) return;
  pending_->error = std::move(message);
  Pending::settle_on_main_loop(std::exchange(pending_, nullptr));
}

}  // namespace mg::host::shell
