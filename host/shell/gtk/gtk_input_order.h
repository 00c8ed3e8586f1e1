#pragma once
// The window's input in the order the user gave it: a click typed right after keys waits until
// the page has received those keys (see input_order.h). Events are taken from GDK before GTK
// routes them, so that the keys WebKit sends back through GTK when the page leaves them
// unhandled are not counted twice; the page reports its count through a script message.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "host/shell/gtk/input_order.h"

namespace mg::host::shell {

class GtkInputOrder {
 public:
  // How long the page may report no key while something waits for its keys before it is asked
  // for its count, how long it may then answer without taking in a key before the keys are
  // taken for lost, and the pause between two questions (see InputOrder::page_answered). A page
  // starved of the CPU answers as late as it handles keys, and loses none.
  static constexpr std::chrono::milliseconds kPageBound{1000};
  static constexpr std::chrono::milliseconds kIdleBound{5000};
  static constexpr std::chrono::milliseconds kAskAgain{250};

  // Main thread. Must go before the window and the view do; held events are dropped with it.
  GtkInputOrder(GtkWindow* window, WebKitWebView* view);
  ~GtkInputOrder();
  GtkInputOrder(const GtkInputOrder&) = delete;
  GtkInputOrder& operator=(const GtkInputOrder&) = delete;

  // Runs `then` once the page has every key the window received so far, at once when it has
  // (see InputOrder::settled), and `progress` for each report or answer of the page's until
  // then, each a sign that it is alive. Both are dropped when this object goes first; the caller
  // bounds the wait.
  void after_keys(std::function<void()> then, std::function<void()> progress);

 private:
  struct FreeEvent {
    void operator()(GdkEvent* event) const { gdk_event_free(event); }
  };
  using HeldEvent = std::unique_ptr<GdkEvent, FreeEvent>;

  static void on_event(GdkEvent* event, gpointer);
  static void on_keys_seen(WebKitUserContentManager*, WebKitJavascriptResult* result,
                           gpointer self);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
  static void on_process_gone(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer self);
  static gboolean on_deadline(gpointer self);
  static void on_answer(GObject* view, GAsyncResult* result, gpointer self);
  bool owns(const GdkEvent* event) const;
  void offer(GdkEvent* event);
  void arm_deadline();
  void ask_page();
  void run_when_settled();

  GtkWindow* window_;
  WebKitWebView* view_;
  WebKitUserContentManager* manager_;
  InputOrder<HeldEvent> order_;
  gulong keys_handler_ = 0;
  gulong load_handler_ = 0;
  gulong gone_handler_ = 0;
  guint deadline_timer_ = 0;
  // Cancels the question in flight when this object goes; one question at a time.
  GCancellable* asking_ = nullptr;
  struct AfterKeys {
    std::function<void()> then;
    std::function<void()> progress;
  };
  std::vector<AfterKeys> after_keys_;
};

}  // namespace mg::host::shell
