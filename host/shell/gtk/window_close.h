#pragma once
// Closing the window gives the page a last word: it sends what it still has to save, and the
// window goes once every call it has made has been answered, or after a few seconds when the
// page does not answer (a stuck page must not keep the window open).

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>

namespace mg::host::shell {

class WindowClose {
 public:
  static constexpr std::chrono::milliseconds kPageBound{3000};

  // Main thread. Takes over the window's close request; the object must outlive the window's
  // event loop.
  WindowClose(GtkWindow* window, WebKitWebView* view);
  WindowClose(const WindowClose&) = delete;
  WindowClose& operator=(const WindowClose&) = delete;

 private:
  static gboolean on_delete(GtkWidget* widget, GdkEvent* event, gpointer self);
  static void on_page_done(GObject* view, GAsyncResult* result, gpointer self);
  static gboolean on_bound(gpointer self);
  void finish();

  GtkWindow* window_;
  WebKitWebView* view_;
  bool asked_ = false;
  bool done_ = false;
  guint bound_ = 0;
};

}  // namespace mg::host::shell
