/*
 * Waits on WebKit's asynchronous work by driving the default GLib main context. run_until iterates
 * it until a condition holds or a deadline passes, and load and run_script each start an
 * operation, set a flag from its callback and wait on that flag with run_until. Pages come from
 * one process-wide map, which serve_test_bundle replaces and a handler for the mgtest scheme
 * answers from.
 */
#include "test_window.h"

#include <chrono>

namespace mg::host::testing_window {

namespace {

// How long a page load or a script may take on a busy machine before the test gives up.
constexpr double kPatience = 120;

// A function-local static, so the map exists before the first request is answered and is shared by
// every web view.
std::map<std::string, std::string>& bundle() {
  static std::map<std::string, std::string> pages;
  return pages;
}

void answer_request(WebKitURISchemeRequest* request, gpointer) {
  // The lookup matches the whole requested address, so an address that differs from its key in any
  // character, a query for one, gets the not-found error.
  const auto page = bundle().find(webkit_uri_scheme_request_get_uri(request));
  if (page == bundle().end()) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not in the bundle");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  // The stream holds its own copy of the page and frees it with g_free, so replacing the map later
  // leaves a pending response intact.
  GInputStream* stream = g_memory_input_stream_new_from_data(
      g_memdup2(page->second.data(), page->second.size()), page->second.size(), g_free);
  webkit_uri_scheme_request_finish(request, stream, page->second.size(), "text/html");
  g_object_unref(stream);
}

}  // namespace

bool run_until(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Wakes the blocking iterations below now and then, so the deadline is seen.
  const guint tick = g_timeout_add(
      20, +[](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  bool reached = true;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      reached = false;
      break;
    }
    // done is checked only between iterations, so a condition set by any dispatched callback is
    // seen right after that dispatch.
    g_main_context_iteration(nullptr, TRUE);
  }
  // The tick is removed on both outcomes, so no source outlives the call.
  g_source_remove(tick);
  return reached;
}

void serve_test_bundle(std::map<std::string, std::string> pages) {
  static bool registered = false;
  bundle() = std::move(pages);
  // Later calls only swap the pages; the scheme handler and its security flags are set up on the
  // first call alone.
  if (registered) return;
  registered = true;
  WebKitWebContext* context = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(context, "mgtest", answer_request, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, "mgtest");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "mgtest");
}

TestWindow::TestWindow()
    : window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)), view_(WEBKIT_WEB_VIEW(webkit_web_view_new())) {
  gtk_window_set_default_size(GTK_WINDOW(window_), 800, 600);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  gtk_widget_show_all(window_);
}

TestWindow::~TestWindow() {
  if (GTK_IS_WIDGET(window_)) gtk_widget_destroy(window_);
  // Lets the main loop handle what the destruction queued, for up to 2 s, so it is not left for
  // the next window.
  run_until([] { return !g_main_context_pending(nullptr); }, 2);
}

bool TestWindow::load(const std::string& uri) {
  bool finished = false;
  const gulong handler = g_signal_connect(
      view_, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer flag) {
        if (event == WEBKIT_LOAD_FINISHED) *static_cast<bool*>(flag) = true;
      }),
      &finished);
  webkit_web_view_load_uri(view_, uri.c_str());
  // A loaded machine can take long to start the web process: wait generously.
  const bool loaded = run_until([&] { return finished; }, kPatience);
  // The handler writes through a pointer to the local flag, so it is disconnected before the flag
  // goes out of scope, after a time-out too.
  g_signal_handler_disconnect(view_, handler);
  return loaded;
}

std::string TestWindow::run_script(const std::string& body) {
  struct Outcome {
    bool done = false;
    std::string text;
  } outcome;
  webkit_web_view_call_async_javascript_function(
      view_, body.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
      +[](GObject* view, GAsyncResult* result, gpointer data) {
        auto* out = static_cast<Outcome*>(data);
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_call_async_javascript_function_finish(
            WEBKIT_WEB_VIEW(view), result, &error);
        // A null result means the call failed and error is set; its message becomes the text after
        // the "error: " prefix.
        if (value == nullptr) {
          out->text = std::string("error: ") + error->message;
          g_error_free(error);
        } else {
          char* text = jsc_value_to_string(value);
          out->text = text;
          g_free(text);
          g_object_unref(value);
        }
        out->done = true;
      },
      &outcome);
  if (!run_until([&] { return outcome.done; }, kPatience))
    return "error: the script did not finish";
  return outcome.text;
}

}  // namespace mg::host::testing_window
