#include "host/shell/gtk/gtk_input_order.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/shell/shell.h"

namespace mg::host::shell {
namespace {

using Clock = std::chrono::steady_clock;

// Every window's order; GDK has one event handler for the whole process.
std::vector<GtkInputOrder*>& orders() {
  static std::vector<GtkInputOrder*> all;
  return all;
}

// GTK's own way for an event: what GDK does with events when no window holds any.
void route(GdkEvent* event, gpointer) { gtk_main_do_event(event); }

// Nothing when the event is no user input (drawing, focus, the pointer entering): that never
// waits.
std::optional<InputKind> input_kind(const GdkEvent* event) {
  switch (event->type) {
    case GDK_KEY_PRESS:
      return InputKind::key_press;
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
    case GDK_TOUCH_BEGIN:
    case GDK_TOUCH_END:
      return InputKind::button;
    case GDK_KEY_RELEASE:
    case GDK_MOTION_NOTIFY:
    case GDK_SCROLL:
    case GDK_TOUCH_UPDATE:
    case GDK_TOUCH_CANCEL:
      return InputKind::other_input;
    default:
      return std::nullopt;
  }
}

// GDK follows the second press of a double click with a GDK_2BUTTON_PRESS (the third with a
// GDK_3BUTTON_PRESS), and the web view ignores a press that it finds followed by one in GDK's
// queue, taking the click from the next. Held, the press would miss that look-ahead and count as
// a click of its own; it goes on at once instead, to be ignored as it would be anyway.
bool precedes_multi_press(const GdkEvent* event) {
  if (event->type != GDK_BUTTON_PRESS) return false;
  GdkEvent* next = gdk_event_peek();
  if (next == nullptr) return false;
  const bool multi = next->type == GDK_2BUTTON_PRESS || next->type == GDK_3BUTTON_PRESS;
  gdk_event_free(next);
  return multi;
}

// The question: the count the key counter keeps (host/bridge/page_scripts/key_count.js); on a
// page that is not ours or not loaded, nothing.
constexpr const char* kAskCount = "window.marrowgateKeyCount";

// The page's count: a whole number a double holds exactly, else nothing.
std::optional<std::uint64_t> count_of(JSCValue* value) {
  if (!jsc_value_is_number(value)) return std::nullopt;
  const double number = jsc_value_to_double(value);
  if (!(number >= 0 && number <= 9007199254740992.0) || std::floor(number) != number) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(number);
}

}  // namespace

GtkInputOrder::GtkInputOrder(GtkWindow* window, WebKitWebView* view)
    : window_(window),
      view_(view),
      manager_(WEBKIT_USER_CONTENT_MANAGER(
          g_object_ref(webkit_web_view_get_user_content_manager(view)))),
      order_(kPageBound, kIdleBound, [](HeldEvent event) { gtk_main_do_event(event.get()); }) {
  const std::string name(kKeyCountName);
  keys_handler_ = g_signal_connect(manager_, ("script-message-received::" + name).c_str(),
                                   G_CALLBACK(on_keys_seen), this);
  webkit_user_content_manager_register_script_message_handler(manager_, name.c_str());
  load_handler_ = g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
  gone_handler_ =
      g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_process_gone), this);
  if (orders().empty()) gdk_event_handler_set(on_event, nullptr, nullptr);
  orders().push_back(this);
}

GtkInputOrder::~GtkInputOrder() {
  std::erase(orders(), this);
  if (orders().empty()) {
    gdk_event_handler_set(route, nullptr, nullptr);
  }
  if (deadline_timer_ != 0) g_source_remove(deadline_timer_);
  if (asking_ != nullptr) {
    g_cancellable_cancel(asking_);
    g_object_unref(asking_);
  }
  g_signal_handler_disconnect(view_, gone_handler_);
  g_signal_handler_disconnect(view_, load_handler_);
  webkit_user_content_manager_unregister_script_message_handler(manager_,
                                                                std::string(kKeyCountName).c_str());
  g_signal_handler_disconnect(manager_, keys_handler_);
  g_object_unref(manager_);
}

void GtkInputOrder::on_event(GdkEvent* event, gpointer) {
  const auto& all = orders();
  const auto order =
      std::find_if(all.begin(), all.end(), [event](GtkInputOrder* o) { return o->owns(event); });
  if (order == all.end()) {
    gtk_main_do_event(event);
  } else {
    (*order)->offer(event);
  }
}

bool GtkInputOrder::owns(const GdkEvent* event) const {
  GdkWindow* target = event->any.window;
  GdkWindow* ours = gtk_widget_get_window(GTK_WIDGET(window_));
  return target != nullptr && ours != nullptr && gdk_window_get_toplevel(target) == ours;
}

void GtkInputOrder::offer(GdkEvent* event) {
  const auto kind = input_kind(event);
  if (!kind || precedes_multi_press(event) || order_.admit(*kind)) {
    gtk_main_do_event(event);
    return;
  }
  order_.hold(HeldEvent(gdk_event_copy(event)), *kind, Clock::now());
  arm_deadline();
}

void GtkInputOrder::on_keys_seen(WebKitUserContentManager*, WebKitJavascriptResult* result,
                                 gpointer self) {
  const auto count = count_of(webkit_javascript_result_get_js_value(result));
  if (!count) return;
  auto* order = static_cast<GtkInputOrder*>(self);
  order->order_.keys_seen(*count, Clock::now());
  order->arm_deadline();
  for (const AfterKeys& waiter : order->after_keys_) waiter.progress();
  order->run_when_settled();
}

void GtkInputOrder::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  auto* order = static_cast<GtkInputOrder*>(self);
  order->order_.restart(Clock::now());
  order->arm_deadline();
  order->run_when_settled();
}

void GtkInputOrder::on_process_gone(WebKitWebView*, WebKitWebProcessTerminationReason,
                                    gpointer self) {
  auto* order = static_cast<GtkInputOrder*>(self);
  order->order_.restart(Clock::now());
  order->arm_deadline();
  order->run_when_settled();
}

// One timer at a time, and none while a question is out: when it fires early (the page made
// progress meanwhile), it is set again for the rest.
void GtkInputOrder::arm_deadline() {
  const auto due = order_.check_due(!after_keys_.empty());
  if (!due || deadline_timer_ != 0 || asking_ != nullptr) return;
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - Clock::now());
  deadline_timer_ =
      g_timeout_add(static_cast<guint>(std::max<long long>(wait.count(), 0)), on_deadline, this);
}

gboolean GtkInputOrder::on_deadline(gpointer self) {
  auto* order = static_cast<GtkInputOrder*>(self);
  order->deadline_timer_ = 0;
  const auto due = order->order_.check_due(!order->after_keys_.empty());
  if (due && Clock::now() >= *due) {
    order->ask_page();
  } else {
    order->arm_deadline();
  }
  return G_SOURCE_REMOVE;
}

// The answer comes after the page's reports of the keys it handled before the question.
void GtkInputOrder::ask_page() {
  asking_ = g_cancellable_new();
  webkit_web_view_evaluate_javascript(view_, kAskCount, -1, nullptr, nullptr, asking_, on_answer,
                                      this);
}

void GtkInputOrder::on_answer(GObject* view, GAsyncResult* result, gpointer self) {
  GError* error = nullptr;
  JSCValue* value =
      webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
  if (error != nullptr) g_error_free(error);
  // Cancelled: this object is gone.
  if (cancelled) {
    if (value != nullptr) g_object_unref(value);
    return;
  }
  auto* order = static_cast<GtkInputOrder*>(self);
  g_clear_object(&order->asking_);
  const auto count = value != nullptr ? count_of(value) : std::nullopt;
  if (value != nullptr) g_object_unref(value);
  const bool again = order->order_.page_answered(count, Clock::now());
  for (const AfterKeys& waiter : order->after_keys_) waiter.progress();
  // Asked again, the check is still due: the timer fires after the pause.
  if (again && order->deadline_timer_ == 0) {
    order->deadline_timer_ =
        g_timeout_add(static_cast<guint>(kAskAgain.count()), on_deadline, order);
  }
  order->arm_deadline();
  order->run_when_settled();
}

void GtkInputOrder::after_keys(std::function<void()> then, std::function<void()> progress) {
  after_keys_.push_back({std::move(then), std::move(progress)});
  run_when_settled();
  arm_deadline();
}

void GtkInputOrder::run_when_settled() {
  if (after_keys_.empty() || !order_.settled()) return;
  // A waiter may ask again from inside; it then waits anew.
  for (AfterKeys& waiter : std::exchange(after_keys_, {})) waiter.then();
}

}  // namespace mg::host::shell
