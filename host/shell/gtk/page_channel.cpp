#include "host/shell/gtk/page_channel.h"

#include <unistd.h>

#include <memory>
#include <string>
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

// The page's promise, answered with `text` in `context`; main thread only.
void answer_in(JSCContext* context, WebKitScriptMessageReply* reply, std::string_view text) {
  // Whole: an echoed NUL must not end the text.
  GBytes* bytes = g_bytes_new_static(text.data(), text.size());
  JSCValue* value = jsc_value_new_string_from_bytes(context, bytes);
  g_bytes_unref(bytes);
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
}

// An answer waiting for the script context the engine makes for a script's result.
struct LateAnswer {
  WebKitScriptMessageReply* reply;
  std::string text;
};

void answer_in_result_context(GObject* view, GAsyncResult* result, gpointer data) {
  std::unique_ptr<LateAnswer> late(static_cast<LateAnswer*>(data));
  JSCValue* value =
      webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
  // Without a result the page has gone, and its promise with it.
  if (value != nullptr) {
    answer_in(jsc_value_get_context(value), late->reply, late->text);
    g_object_unref(value);
  }
  webkit_script_message_reply_unref(late->reply);
}

// Holds the page's promise until it is answered or let go, and its message's script context and
// the view only weakly. The engine keeps one context for the values of the page's messages and
// lets it go once it has been idle ten seconds; a reference kept past that keeps its virtual
// machine beside the engine's next one, and that machine's end then crashes inside the engine
// (a bare window that does so crashes alike: tests/e2e/window/engine_crash_probe). So the answer's
// value is made in the message's context while something else still holds it (an answer given
// within the message's handling), else in the one the engine makes for the result of a script
// that does nothing.
class GtkCallReply final : public CallReply {
 public:
  GtkCallReply(WebKitScriptMessageReply* reply, JSCContext* context, WebKitWebView* view)
      : reply_(webkit_script_message_reply_ref(reply)) {
    g_weak_ref_init(&context_, context);
    g_weak_ref_init(&view_, view);
  }
  ~GtkCallReply() override {
    release();
    g_weak_ref_clear(&context_);
    g_weak_ref_clear(&view_);
  }
  GtkCallReply(const GtkCallReply&) = delete;
  GtkCallReply& operator=(const GtkCallReply&) = delete;

  void fulfil(std::string_view text) override {
    if (auto* context = static_cast<JSCContext*>(g_weak_ref_get(&context_))) {
      answer_in(context, reply_, text);
      g_object_unref(context);
      return release();
    }
    auto* view = static_cast<WebKitWebView*>(g_weak_ref_get(&view_));
    if (view == nullptr) return release();
    auto* late = new LateAnswer{std::exchange(reply_, nullptr), std::string(text)};
    webkit_web_view_evaluate_javascript(view, "0", -1, nullptr, nullptr, nullptr,
                                        answer_in_result_context, late);
    g_object_unref(view);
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
        [reply = std::exchange(reply_, nullptr)] { webkit_script_message_reply_unref(reply); });
  }

  WebKitScriptMessageReply* reply_;
  GWeakRef context_;
  GWeakRef view_;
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
      std::make_unique<GtkCallReply>(reply, jsc_value_get_context(message), channel->view_));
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
