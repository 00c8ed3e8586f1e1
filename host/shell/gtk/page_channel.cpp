#include "host/shell/gtk/page_channel.h"

#include <unistd.h>

#include <utility>

namespace mg::host::shell {

namespace {

bool on_main_thread() { return gettid() == getpid(); }

// The host's own script context, for the values of its answers: made on the main thread with the
// first channel, outside any message's handling, and kept for the life of the process, so that no
// answer keeps a page's context and no virtual machine of the engine's ends while the engine runs.
JSCContext* answer_context() {
  static JSCContext* const context = jsc_context_new();
  return context;
}

// Holds the page's promise until it is answered or let go; no script context of the page.
class GtkCallReply final : public CallReply {
 public:
  explicit GtkCallReply(WebKitScriptMessageReply* reply)
      : reply_(webkit_script_message_reply_ref(reply)) {}
  // The reply is WebKit's, and so main-thread only: a reply let go unanswered on another thread
  // is released on the main thread.
  ~GtkCallReply() override {
    if (reply_ == nullptr) return;
    run_on_main_thread([reply = reply_] { webkit_script_message_reply_unref(reply); });
  }
  GtkCallReply(const GtkCallReply&) = delete;
  GtkCallReply& operator=(const GtkCallReply&) = delete;

  void fulfil(std::string_view text) override {
    // Whole: an echoed NUL must not end the text.
    GBytes* bytes = g_bytes_new_static(text.data(), text.size());
    JSCValue* value = jsc_value_new_string_from_bytes(answer_context(), bytes);
    g_bytes_unref(bytes);
    webkit_script_message_reply_return_value(reply_, value);
    g_object_unref(value);
    release();
  }

  void reject(std::string_view message) override {
    webkit_script_message_reply_return_error_message(reply_, std::string(message).c_str());
    release();
  }

 private:
  // Once answered nothing is held, so the last owner may let go of the object on any thread.
  void release() { webkit_script_message_reply_unref(std::exchange(reply_, nullptr)); }

  WebKitScriptMessageReply* reply_;
};

}  // namespace

void run_on_main_thread(std::function<void()> task) {
  if (on_main_thread()) return task();
  // An idle source of the default context runs only where that context's loop runs, the main
  // thread, even while no loop runs at all (at the end of the program).
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      +[](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(task)),
      +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

GtkPageChannel::GtkPageChannel(WebKitWebView* view)
    : view_(view),
      manager_(WEBKIT_USER_CONTENT_MANAGER(
          g_object_ref(webkit_web_view_get_user_content_manager(view)))) {
  answer_context();
}

GtkPageChannel::~GtkPageChannel() {
  take_calls(nullptr);
  webkit_user_content_manager_remove_all_scripts(manager_);
  g_object_unref(manager_);
}

void GtkPageChannel::add_start_script(const AppOrigin& origin, const std::string& source) {
  const std::string pattern = origin.scheme + "://" + origin.host + "/*";
  const char* const allow_list[] = {pattern.c_str(), nullptr};
  WebKitUserScript* script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
  webkit_user_content_manager_add_script(manager_, script);
  webkit_user_script_unref(script);
}

std::string GtkPageChannel::post_function(std::string_view channel) const {
  // Bound at document start, before any script of the page runs.
  const std::string handler = "window.webkit.messageHandlers." + std::string(channel);
  return handler + ".postMessage.bind(" + handler + ")";
}

std::string GtkPageChannel::current_address() const {
  const char* uri = webkit_web_view_get_uri(view_);
  return uri == nullptr ? "" : uri;
}

void GtkPageChannel::take_calls(PageCallHandler* handler) {
  const std::string name(kHostApiName);
  if (handler != nullptr && handler_ == nullptr) {
    webkit_user_content_manager_register_script_message_handler_with_reply(manager_, name.c_str(),
                                                                           nullptr);
    handler_id_ =
        g_signal_connect(manager_, ("script-message-with-reply-received::" + name).c_str(),
                         G_CALLBACK(on_message), this);
    load_handler_id_ = g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
  } else if (handler == nullptr && handler_ != nullptr) {
    g_signal_handler_disconnect(view_, load_handler_id_);
    g_signal_handler_disconnect(manager_, handler_id_);
    webkit_user_content_manager_unregister_script_message_handler(manager_, name.c_str());
  }
  handler_ = handler;
}

gboolean GtkPageChannel::on_message(WebKitUserContentManager*, JSCValue* message,
                                    WebKitScriptMessageReply* reply, gpointer self) {
  auto* channel = static_cast<GtkPageChannel*>(self);
  channel->handler_->take_call(channel->read_call(message), std::make_unique<GtkCallReply>(reply));
  return TRUE;
}

void GtkPageChannel::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  if (event == WEBKIT_LOAD_COMMITTED) static_cast<GtkPageChannel*>(self)->handler_->page_changed();
}

std::optional<PostedCall> GtkPageChannel::read_call(JSCValue* message) {
  if (!jsc_value_is_object(message)) return std::nullopt;
  auto command = read_page_text(message, "cmd");
  if (!command) return std::nullopt;
  auto key = read_page_text(message, "key");
  if (!key) return std::nullopt;
  auto arguments = read_page_text(message, "args");
  if (!arguments) return std::nullopt;
  return PostedCall{std::move(*command), std::move(*key), std::move(*arguments)};
}

}  // namespace mg::host::shell
