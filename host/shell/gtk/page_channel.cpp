#include "host/shell/gtk/page_channel.h"

#include <unistd.h>

#include <utility>

namespace mg::host::shell {

namespace {

bool on_main_thread() { return gettid() == getpid(); }

// Queues `task` on the main loop. An idle source of the default context runs only where that
// context's loop runs, the main thread, even while no loop runs at all (at the end of the program).
void post_to_main_loop(std::function<void()> task) {
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      +[](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(task)),
      +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

// Holds the page's promise and the script context its message came in until it is answered or
// let go. The answer's value is made in that context: the engine turns it into the page's value
// inside the context's own virtual machine, and a value of another machine corrupts the engine's
// heap. Both are let go from the main loop, never within a message's handling: when the engine
// has moved on to a new context, the last reference to the old one ends its virtual machine,
// which must not happen while a message of the new one is being read.
class GtkCallReply final : public CallReply {
 public:
  GtkCallReply(WebKitScriptMessageReply* reply, JSCContext* context)
      : reply_(webkit_script_message_reply_ref(reply)),
        context_(JSC_CONTEXT(g_object_ref(context))) {}
  ~GtkCallReply() override { release(); }
  GtkCallReply(const GtkCallReply&) = delete;
  GtkCallReply& operator=(const GtkCallReply&) = delete;

  void fulfil(std::string_view text) override {
    // Whole: an echoed NUL must not end the text.
    GBytes* bytes = g_bytes_new_static(text.data(), text.size());
    JSCValue* value = jsc_value_new_string_from_bytes(context_, bytes);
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
  // From whichever thread lets go of the object last.
  void release() {
    if (reply_ == nullptr) return;
    post_to_main_loop(
        [reply = std::exchange(reply_, nullptr), context = std::exchange(context_, nullptr)] {
          webkit_script_message_reply_unref(reply);
          g_object_unref(context);
        });
  }

  WebKitScriptMessageReply* reply_;
  JSCContext* context_;
};

}  // namespace

void run_on_main_thread(std::function<void()> task) {
  if (on_main_thread()) return task();
  post_to_main_loop(std::move(task));
}

GtkPageChannel::GtkPageChannel(WebKitWebView* view)
    : view_(view),
      manager_(WEBKIT_USER_CONTENT_MANAGER(
          g_object_ref(webkit_web_view_get_user_content_manager(view)))) {}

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
  channel->handler_->take_call(
      channel->read_call(message),
      std::make_unique<GtkCallReply>(reply, jsc_value_get_context(message)));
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
