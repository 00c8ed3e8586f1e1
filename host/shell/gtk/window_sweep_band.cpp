/*
 * Draws the sweep band natively in a pass-through drawing area laid over the web view, stepping it
 * with a GLib timer driven by SweepRun. follow() runs or holds the run from the window's mapping,
 * focus and the animation setting. step() invalidates the old and new stripes, and schedule() arms
 * the next tick. While the page shows a dialog, an injected script reports it, and the page's own
 * CSS band takes over through a user style sheet, started at the native band's offset.
 */
#include "host/shell/gtk/window_sweep_band.h"

#include <algorithm>
#include <string>

namespace mg::host::shell {
namespace {

// The watch script posts to window.webkit.messageHandlers under this same name.
constexpr const char* kMessages = "mgSweepBand";

// Tells the host when the page's band is shown or hidden again (it is shown under a dialog),
// watching the band alone once the root frame holds it.
constexpr const char* kWatchScript = R"js((() => {
  const watch = (band) => {
    let shown = false;
    new ResizeObserver(() => {
      const now = band.getClientRects().length > 0;
      if (now === shown) return;
      shown = now;
      window.webkit.messageHandlers.mgSweepBand.postMessage(shown);
    }).observe(band);
  };
  const find = new MutationObserver(() => {
    const band = document.querySelector('.crt-sweep');
    if (band === null) return;
    find.disconnect();
    watch(band);
  });
  find.observe(document, { childList: true, subtree: true });
})();)js";

// The page's band hidden but under a dialog, where it starts `into` its run.
std::string band_rules(std::chrono::microseconds into) {
  // A negative animation-delay starts the CSS animation that far into its run: 2.5 s in gives
  // animation-delay: -2500000us.
  return ".crt-sweep { display: none !important; }\n"
         ":root:has(.modal-overlay) .crt-sweep { display: block !important; animation-delay: -" +
         std::to_string(into.count()) + "us !important; }";
}

bool animations_enabled() {
  gboolean enabled = TRUE;
  g_object_get(gtk_settings_get_default(), "gtk-enable-animations", &enabled, nullptr);
  return enabled;
}

}  // namespace

WindowSweepBand::WindowSweepBand(GtkWindow* window, WebKitWebView* view,
                                 WebKitUserContentManager* content)
    : window_(window), view_(view), area_(gtk_drawing_area_new()), content_(content) {
  // Before the run has ever run, this is kFrom, -130.
  top_ = run_.top(SweepRun::Clock::now());
  // Without a window of its own, the band lets every event through to the view under it.
  gtk_widget_set_has_window(area_, FALSE);
  GtkWidget* overlay = gtk_overlay_new();
  gtk_container_add(GTK_CONTAINER(overlay), GTK_WIDGET(view));
  gtk_overlay_add_overlay(GTK_OVERLAY(overlay), area_);
  gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(overlay), area_, TRUE);
  gtk_container_add(GTK_CONTAINER(window), overlay);
  g_signal_connect(area_, "draw", G_CALLBACK(draw), this);

  WebKitUserScript* script =
      webkit_user_script_new(kWatchScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content_, script);
  webkit_user_script_unref(script);
  // Needed for the watch script's postMessage to reach the script-message-received signal
  // connected next.
  webkit_user_content_manager_register_script_message_handler(content_, kMessages);
  g_signal_connect(
      content_, "script-message-received::mgSweepBand",
      G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer self) {
        JSCValue* shown = webkit_javascript_result_get_js_value(result);
        static_cast<WindowSweepBand*>(self)->page_shows_band(jsc_value_is_boolean(shown) &&
                                                             jsc_value_to_boolean(shown));
      }),
      this);
  // A new page shows no dialog yet.
  g_signal_connect(view_, "load-changed",
                   G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer self) {
                     if (event == WEBKIT_LOAD_COMMITTED) {
                       // A committed load is a new document, so the native band takes over again
                       // even if the old page had a dialog open.
                       static_cast<WindowSweepBand*>(self)->page_shows_band(false);
                     }
                   }),
                   this);
  // The first sheet hides the page's band outside dialogs, with a zero offset.
  hand_over(false);

  const auto follow = G_CALLBACK(
      +[](GObject*, GParamSpec*, gpointer self) { static_cast<WindowSweepBand*>(self)->follow(); });
  g_signal_connect(window_, "notify::is-active", follow, this);
  g_signal_connect(gtk_settings_get_default(), "notify::gtk-enable-animations", follow, this);
  const auto mapping = G_CALLBACK(+[](GtkWidget*, GdkEvent* event, gpointer self) {
    auto* band = static_cast<WindowSweepBand*>(self);
    // Map and unmap share this handler; only a map event marks the window as mapped.
    band->mapped_ = event->type == GDK_MAP;
    band->follow();
    return FALSE;
  });
  g_signal_connect(window_, "map-event", mapping, this);
  g_signal_connect(window_, "unmap-event", mapping, this);
  // The widgets go with the window, the band with the web view's owner: neither may reach the
  // other after that.
  g_signal_connect(area_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     auto* band = static_cast<WindowSweepBand*>(self);
                     if (band->timer_ != 0) g_source_remove(band->timer_);
                     band->timer_ = 0;
                     g_signal_handlers_disconnect_by_data(band->window_, band);
                     g_signal_handlers_disconnect_by_data(band->view_, band);
                     // A null area_ makes follow() and step() return early and tells the
                     // destructor that the widgets' handlers are already gone.
                     band->area_ = nullptr;
                   }),
                   this);
}

WindowSweepBand::~WindowSweepBand() {
  if (timer_ != 0) g_source_remove(timer_);
  // The settings object and the content manager outlive the window, so their handlers are always
  // dropped; the window's, view's and area's only while the area still exists.
  g_signal_handlers_disconnect_by_data(gtk_settings_get_default(), this);
  g_signal_handlers_disconnect_by_data(content_, this);
  if (area_ != nullptr) {
    g_signal_handlers_disconnect_by_data(area_, this);
    g_signal_handlers_disconnect_by_data(window_, this);
    g_signal_handlers_disconnect_by_data(view_, this);
  }
  if (sheet_ != nullptr) webkit_user_style_sheet_unref(sheet_);
}

void WindowSweepBand::follow() {
  if (area_ == nullptr) return;
  const auto now = SweepRun::Clock::now();
  // The band moves only while the window is mapped, focused and animations are on; otherwise its
  // time is held where it stands.
  if (mapped_ && gtk_window_is_active(window_) && animations_enabled()) {
    run_.run(now);
  } else {
    run_.hold(now);
  }
  step();
}

void WindowSweepBand::step() {
  // Cleared first because step() also runs as the timer callback, whose source goes by returning
  // G_SOURCE_REMOVE; schedule() must not remove it again.
  timer_ = 0;
  if (area_ == nullptr) return;
  const int top = run_.top(SweepRun::Clock::now());
  if (top != top_) {
    redraw(top_);
    redraw(top);
    top_ = top;
  }
  schedule();
}

void WindowSweepBand::schedule() {
  if (timer_ != 0) g_source_remove(timer_);
  timer_ = 0;
  // Held or under a dialog, no timer is armed; follow() or page_shows_band() starts it again.
  if (!run_.running() || under_dialog_) return;
  const auto wait = run_.until_next_step(SweepRun::Clock::now());
  // Rounded up so the tick lands at or after the step boundary: 33375 µs left of a 34375 µs step
  // waits 34 ms.
  const auto ms = static_cast<guint>((wait.count() + 999) / 1000);
  timer_ = g_timeout_add(
      ms,
      +[](gpointer self) {
        static_cast<WindowSweepBand*>(self)->step();
        return G_SOURCE_REMOVE;
      },
      this);
}

void WindowSweepBand::redraw(int top) {
  const int width = gtk_widget_get_allocated_width(area_);
  const int height = gtk_widget_get_allocated_height(area_);
  // Clipped to the area: a top of -130 spans -130 to -10, wholly above it, so nothing is queued.
  const int from = std::max(top, 0);
  const int to = std::min(top + SweepRun::kHeight, height);
  if (to > from) gtk_widget_queue_draw_area(area_, 0, from, width, to - from);
}

void WindowSweepBand::page_shows_band(bool shown) {
  if (shown == under_dialog_) return;
  // The page's band takes over where the window's stands; the window's goes on from where it
  // would have stood meanwhile, as the page's did.
  under_dialog_ = shown;
  // Only the hand-over to the page rewrites the sheet. Going back keeps it, and the page's band is
  // hidden again once no .modal-overlay matches.
  if (shown) hand_over(true);
  // The current stripe is invalidated so draw() paints or clears it for the new state; step() then
  // restarts or stops the timer.
  redraw(top_);
  step();
}

void WindowSweepBand::hand_over(bool to_page) {
  if (sheet_ != nullptr) {
    webkit_user_content_manager_remove_style_sheet(content_, sheet_);
    webkit_user_style_sheet_unref(sheet_);
  }
  const auto into =
      to_page ? run_.into_period(SweepRun::Clock::now()) : std::chrono::microseconds{};
  sheet_ =
      webkit_user_style_sheet_new(band_rules(into).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                  WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
  webkit_user_content_manager_add_style_sheet(content_, sheet_);
}

// The stylesheet's band: a vertical gradient from transparent through amber at 2.5% opacity to
// transparent, across the whole width.
gboolean WindowSweepBand::draw(GtkWidget* area, cairo_t* cr, gpointer self) {
  auto* band = static_cast<WindowSweepBand*>(self);
  // Under a dialog the page's band is shown instead, so nothing is drawn here.
  if (band->under_dialog_) return FALSE;
  const double top = band->top_;
  cairo_pattern_t* ground = cairo_pattern_create_linear(0, top, 0, top + SweepRun::kHeight);
  constexpr double kGreen = 179.0 / 255.0;
  cairo_pattern_add_color_stop_rgba(ground, 0, 1, kGreen, 0, 0);
  cairo_pattern_add_color_stop_rgba(ground, 0.5, 1, kGreen, 0, 0.025);
  cairo_pattern_add_color_stop_rgba(ground, 1, 1, kGreen, 0, 0);
  cairo_rectangle(cr, 0, top, gtk_widget_get_allocated_width(area), SweepRun::kHeight);
  cairo_set_source(cr, ground);
  cairo_fill(cr);
  cairo_pattern_destroy(ground);
  return FALSE;
}

}  // namespace mg::host::shell
