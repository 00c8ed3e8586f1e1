// A bare GTK 3 + WebKitGTK 4.1 window with nothing of the application in it: its page posts
// script messages in bursts, with and without replies, and the window reads each message within
// its own handling. `probe_run` starts it, with WebKit's remote inspector attached or not.
// `--answer=` picks how the replies are answered:
//   now    within the message's handling, keeping no script value or context past it (default);
//   kept   from the main loop a moment later, keeping a reference to the message's context until
//          then, as a program whose answers take a while may; one in eight is kept 9 to 13 s, as
//          a file dialog keeps it, past the moment the engine lets that context go;
//   fresh  as late, keeping no context: the value is made in the context the engine makes for
//          the result of a script that does nothing.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>
#include <string>

namespace {

// `probeBurst(n)` answers how many of its n replies came with a value. The page's own loop sends
// bursts of 1 to 20 messages of each kind, mostly close together; one pause in five is longer
// than the ten idle seconds after which the engine lets its context for message values go.
constexpr const char* kPage = R"html(<!doctype html><title>probe</title>
<button id="press">press</button><input id="field">
<script>
const plain = window.webkit.messageHandlers.probe;
const asking = window.webkit.messageHandlers.probeReply;
let sent = 0;
window.probeBurst = (n) => Promise.all([...Array(n)].map((_, i) => {
  plain.postMessage({count: ++sent, text: 'x'.repeat(i % 64)});
  return asking.postMessage({cmd: 'c' + i, key: String(sent),
                             args: JSON.stringify({i, text: 'caf\u00e9 \ud83d\ude00'})});
})).then((all) => all.filter((answer) => typeof answer === 'string' && answer.length).length);
const loop = () => probeBurst(1 + Math.floor(Math.random() * 20)).then(() =>
    setTimeout(loop, Math.random() < 0.2 ? 10000 + Math.random() * 3000 : Math.random() * 1500));
loop();
</script>)html";

enum class Answer { kNow, kKept, kFresh };
Answer answer_way = Answer::kNow;
WebKitWebView* view = nullptr;

// The members' JSON forms, one after another.
std::string members_json(JSCValue* message) {
  std::string text;
  for (const char* name : {"cmd", "key", "args"}) {
    JSCValue* member = jsc_value_object_get_property(message, name);
    char* json = jsc_value_to_json(member, 0);
    if (json != nullptr) text += json;
    g_free(json);
    g_object_unref(member);
  }
  return text;
}

void answer(WebKitScriptMessageReply* reply, JSCContext* context, const std::string& text) {
  JSCValue* value = jsc_value_new_string(context, text.c_str());
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
}

struct LaterAnswer {
  WebKitScriptMessageReply* reply;
  JSCContext* context;  // kept: the message's; fresh: none
  std::string text;
};

void answer_in_result_context(GObject*, GAsyncResult* result, gpointer data) {
  auto* later = static_cast<LaterAnswer*>(data);
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(view, result, nullptr);
  if (value != nullptr) {
    answer(later->reply, jsc_value_get_context(value), later->text);
    g_object_unref(value);
  }
  webkit_script_message_reply_unref(later->reply);
  delete later;
}

gboolean answer_now_late(gpointer data) {
  auto* later = static_cast<LaterAnswer*>(data);
  if (later->context == nullptr) {
    webkit_web_view_evaluate_javascript(view, "0", -1, nullptr, nullptr, nullptr,
                                        answer_in_result_context, later);
    return G_SOURCE_REMOVE;
  }
  answer(later->reply, later->context, later->text);
  webkit_script_message_reply_unref(later->reply);
  g_object_unref(later->context);
  delete later;
  return G_SOURCE_REMOVE;
}

gboolean on_ask(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                gpointer) {
  JSCContext* context = jsc_value_get_context(message);
  if (answer_way == Answer::kNow) {
    answer(reply, context, members_json(message));
    return TRUE;
  }
  auto* later =
      new LaterAnswer{webkit_script_message_reply_ref(reply),
                      answer_way == Answer::kKept ? JSC_CONTEXT(g_object_ref(context)) : nullptr,
                      members_json(message)};
  const int wait =
      g_random_int_range(0, 8) == 0 ? g_random_int_range(9000, 13000) : g_random_int_range(0, 200);
  g_timeout_add(wait, answer_now_late, later);
  return TRUE;
}

void on_plain(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  JSCValue* count =
      jsc_value_object_get_property(webkit_javascript_result_get_js_value(result), "count");
  (void)jsc_value_to_double(count);
  g_object_unref(count);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--answer=kept")) answer_way = Answer::kKept;
    if (!std::strcmp(argv[i], "--answer=fresh")) answer_way = Answer::kFresh;
  }
  // The same engine settings as the application's window under Xvfb: the optimising script
  // tier off, painting without compositing.
  g_setenv("JSC_useOMGJIT", "0", FALSE);
  if (!gtk_init_check(nullptr, nullptr)) return 1;
  gchar* page = g_build_filename(g_get_tmp_dir(), "probe-page.html", nullptr);
  if (!g_file_set_contents(page, kPage, -1, nullptr)) return 1;
  gchar* uri = g_filename_to_uri(page, nullptr, nullptr);

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  g_signal_connect(content, "script-message-received::probe", G_CALLBACK(on_plain), nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "probe");
  g_signal_connect(content, "script-message-with-reply-received::probeReply", G_CALLBACK(on_ask),
                   nullptr);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "probeReply",
                                                                         nullptr);
  view =
      WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", content, nullptr));
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "engine crash probe");
  gtk_window_set_default_size(GTK_WINDOW(window), 800, 600);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(view, uri);
  gtk_widget_show_all(window);
  gtk_main();
  g_free(uri);
  g_free(page);
  g_object_unref(content);
  return 0;
}
