#include "host/shell/gtk/window_close.h"

#include <utility>

namespace mg::host::shell {
namespace {

// The host API object is on every page of the app's own origin; elsewhere this fails at once.
constexpr const char* kClosing = "await window.marrowgate.closing();";

}  // namespace

WindowClose::WindowClose(GtkWindow* window, WebKitWebView* view, AfterKeys after_keys)
    : window_(window), view_(view), after_keys_(std::move(after_keys)) {
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
  // A window destroyed from outside comes as a destroy event; it gets the same last word.
  g_signal_connect(window_, "destroy-event", G_CALLBACK(on_delete), this);
}

gboolean WindowClose::on_delete(GtkWidget*, GdkEvent*, gpointer self) {
  auto& close = *static_cast<WindowClose*>(self);
  if (close.done_) return FALSE;
  // A second request while the page finishes changes nothing: the bound still holds.
  if (close.asked_) return TRUE;
  close.asked_ = true;
  close.arm_bound();
  close.after_keys_([&close] { close.ask_page(); }, [&close] { close.arm_bound(); });
  return TRUE;
}

// The bound runs from the request, and again from each sign of life the page gives before its
// last word.
void WindowClose::arm_bound() {
  if (done_) return;
  if (bound_ != 0) g_source_remove(bound_);
  bound_ = g_timeout_add(static_cast<guint>(kPageBound.count()), on_bound, this);
}

void WindowClose::ask_page() {
  if (done_) return;
  webkit_web_view_call_async_javascript_function(view_, kClosing, -1, nullptr, nullptr, nullptr,
                                                 nullptr, on_page_done, this);
}

void WindowClose::on_page_done(GObject* view, GAsyncResult* result, gpointer self) {
  GError* error = nullptr;
  JSCValue* value =
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (value != nullptr) g_object_unref(value);
  // A page that cannot answer (not the app's own, or failing) lets the window go at once.
  if (error != nullptr) g_error_free(error);
  static_cast<WindowClose*>(self)->finish();
}

gboolean WindowClose::on_bound(gpointer self) {
  auto& close = *static_cast<WindowClose*>(self);
  close.bound_ = 0;
  close.finish();
  return G_SOURCE_REMOVE;
}

void WindowClose::finish() {
  if (done_) return;
  done_ = true;
  if (bound_ != 0) g_source_remove(bound_);
  bound_ = 0;
  gtk_widget_destroy(GTK_WIDGET(window_));
}

}  // namespace mg::host::shell
