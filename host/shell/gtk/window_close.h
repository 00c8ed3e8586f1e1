#pragma once
// Closing the window gives the page a last word: once the page has every key the window
// received before the close request (the web view hands keys on one at a time, so the last few
// may still be on their way), it sends what it still has to save, and the window goes once every
// call it has made has been answered; or when the page goes ten seconds without a sign of life
// (a stuck page must not keep the window open, while a page starved of the CPU that still takes
// in its keys one by one, or answers when asked, is given them all).

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <functional>

namespace mg::host::shell {

class WindowClose {
 public:
  static constexpr std::chrono::milliseconds kPageBound{10000};

  // Runs `then` once the page has the keys received so far, and `progress` each time the page
  // shows meanwhile that it is alive (or drops both).
  using AfterKeys = std::function<void(std::function<void()> then, std::function<void()> progress)>;

  // Main thread. Takes over the window's close request; the object must outlive the window's
  // event loop.
  WindowClose(GtkWindow* window, WebKitWebView* view, AfterKeys after_keys);
  WindowClose(const WindowClose&) = delete;
  WindowClose& operator=(const WindowClose&) = delete;

 private:
  static gboolean on_delete(GtkWidget* widget, GdkEvent* event, gpointer self);
  void ask_page();
  static void on_page_done(GObject* view, GAsyncResult* result, gpointer self);
  static gboolean on_bound(gpointer self);
  void arm_bound();
  void finish();

  GtkWindow* window_;
  WebKitWebView* view_;
  AfterKeys after_keys_;
  bool asked_ = false;
  bool done_ = false;
  guint bound_ = 0;
};

}  // namespace mg::host::shell
