#include "host/shell/gtk/bridge/page_bridge.h"

#include <iostream>
#include <optional>
#include <string_view>

#include "host/json/reader.h"
#include "host/router/grants.h"
#include "host/shell/gtk/bridge/page_scripts.h"

namespace mg::host {

namespace {

struct PendingAnswer {
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  Answer answer;
};

gboolean deliver_answer(gpointer data) {
  auto* pending = static_cast<PendingAnswer*>(data);
  // The page's script reads "1" and JSON text as a result, "0" and text as an error.
  const std::string envelope = (pending->answer.ok ? "1" : "0") + pending->answer.text;
  // Whole: an echoed NUL must not end the text.
  GBytes* bytes = g_bytes_new_static(envelope.data(), envelope.size());
  JSCValue* value = jsc_value_new_string_from_bytes(pending->context, bytes);
  g_bytes_unref(bytes);
  webkit_script_message_reply_return_value(pending->reply, value);
  g_object_unref(value);
  g_object_unref(pending->context);
  webkit_script_message_reply_unref(pending->reply);
  delete pending;
  return G_SOURCE_REMOVE;
}

// Answers the call through the main loop, whichever thread calls it; to be called once.
Responder responder_for(WebKitScriptMessageReply* reply, JSCContext* context) {
  webkit_script_message_reply_ref(reply);
  g_object_ref(context);
  return [reply, context](Answer answer) {
    g_main_context_invoke(nullptr, deliver_answer,
                          new PendingAnswer{reply, context, std::move(answer)});
  };
}

std::string text_member(const nlohmann::json& arguments, const char* key) {
  if (!arguments.is_object()) return {};
  const auto member = arguments.find(key);
  return member != arguments.end() && member->is_string() ? member->get<std::string>() : "";
}

bool is_service_call(std::string_view command) {
  return command.find(':') != std::string_view::npos;
}

}  // namespace

PageBridge::PageBridge(WebKitWebView* view, BridgeSetup setup)
    : view_(view),
      manager_(WEBKIT_USER_CONTENT_MANAGER(
          g_object_ref(webkit_web_view_get_user_content_manager(view)))),
      setup_(std::move(setup)) {
  const std::string pattern = app_page_pattern(setup_.origin);
  const char* const allow_list[] = {pattern.c_str(), nullptr};
  for (const std::string& source : page_scripts(setup_.invocation_key)) {
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
    webkit_user_content_manager_add_script(manager_, script);
    webkit_user_script_unref(script);
  }
  const std::string name(kHostApiName);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager_, name.c_str(),
                                                                         nullptr);
  handler_id_ = g_signal_connect(manager_, ("script-message-with-reply-received::" + name).c_str(),
                                 G_CALLBACK(on_message), this);
  load_handler_id_ = g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
}

PageBridge::~PageBridge() {
  g_signal_handler_disconnect(view_, load_handler_id_);
  g_signal_handler_disconnect(manager_, handler_id_);
  webkit_user_content_manager_unregister_script_message_handler(manager_,
                                                                std::string(kHostApiName).c_str());
  webkit_user_content_manager_remove_all_scripts(manager_);
  for (WebKitScriptMessageReply* reply : dropped_) webkit_script_message_reply_unref(reply);
  g_object_unref(manager_);
}

gboolean PageBridge::on_message(WebKitUserContentManager*, JSCValue* message,
                                WebKitScriptMessageReply* reply, gpointer self) {
  static_cast<PageBridge*>(self)->take_call(message, reply);
  return TRUE;
}

void PageBridge::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  auto* bridge = static_cast<PageBridge*>(self);
  // The page whose calls were kept is gone: nothing waits for them any more.
  for (WebKitScriptMessageReply* reply : bridge->dropped_) webkit_script_message_reply_unref(reply);
  bridge->dropped_.clear();
  bridge->reported_ = false;
}

void PageBridge::report_once(const char* why) {
  if (reported_) return;
  reported_ = true;
  std::cerr << "page call dropped: " << why << '\n';
}

void PageBridge::drop(WebKitScriptMessageReply* reply, const char* why) {
  report_once(why);
  dropped_.push_back(webkit_script_message_reply_ref(reply));
}

void PageBridge::refuse(WebKitScriptMessageReply* reply, const char* why) {
  report_once(why);
  webkit_script_message_reply_return_error_message(reply, why);
}

void PageBridge::take_call(JSCValue* message, WebKitScriptMessageReply* reply) {
  if (!is_app_page(webkit_web_view_get_uri(view_), setup_.origin)) {
    return refuse(reply, "the page is not of the application's origin");
  }
  const auto command = jsc_value_is_object(message) ? strings_.read(message, "cmd") : std::nullopt;
  const auto key = command ? strings_.read(message, "key") : std::nullopt;
  const auto arguments = key ? strings_.read(message, "args") : std::nullopt;
  if (!arguments) return drop(reply, "the message is not a call");
  if (!key->well_formed || !invocation_keys_match(key->text, setup_.invocation_key)) {
    return drop(reply, "the invocation key does not match");
  }

  Responder respond = responder_for(reply, jsc_value_get_context(message));
  // No command name holds an unpaired surrogate; the refusal shows the name mended.
  if (!command->well_formed) return respond({false, command_not_found(command->text)});
  if (!arguments->well_formed) {
    return respond({false, arguments_refusal(command->text, "unpaired surrogate in the text")});
  }
  if (is_service_call(command->text)) {
    auto parsed = json::read(arguments->text);
    if (!parsed) return respond({false, parsed.error()});
    return run_service_call(command->text, *parsed, std::move(respond));
  }
  PageCall call{command->text, arguments->text, std::move(respond)};
  if (!command_router(setup_.router, call)) {
    call.respond({false, command_not_found(call.command)});
  }
}

void PageBridge::run_service_call(const std::string& command, const nlohmann::json& arguments,
                                  Responder respond) {
  if (Status allowed = authorize_service_call(command, arguments); !allowed) {
    return respond({false, allowed.error()});
  }
  if (command == "opener:open_url") {
    const Status opened = setup_.opener.open_url(text_member(arguments, "url"));
    return respond(opened ? Answer{true, "null"} : Answer{false, opened.error()});
  }
  if (command == "dialog:message") {
    setup_.dialogs.show_message(text_member(arguments, "message"));
    return respond({true, "null"});
  }
  if (command == "dialog:confirm" || command == "dialog:ask") {
    return setup_.dialogs.ask_yes_no(text_member(arguments, "message"), [respond](bool yes) {
      respond({true, yes ? "true" : "false"});
    });
  }
  respond({false, "\"" + command + "\" is not provided by this host"});
}

}  // namespace mg::host
