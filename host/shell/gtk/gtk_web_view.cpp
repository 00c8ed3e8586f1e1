#include "host/shell/gtk/gtk_web_view.h"

#include <cmath>
#include <string>

#include "host/shell/gtk/compositing_policy.h"
#include "host/shell/gtk/gl_renderer.h"

namespace mg::host::shell {
namespace {

void set_icon(GtkWindow* window, const RgbaImage& icon) {
  if (icon.pixels.empty()) return;
  GBytes* bytes = g_bytes_new(icon.pixels.data(), icon.pixels.size());
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, icon.width,
                                                icon.height, icon.width * 4);
  gtk_window_set_icon(window, pixbuf);
  g_object_unref(pixbuf);
  g_bytes_unref(bytes);
}

void apply(GtkWindow* window, const WindowOptions& options) {
  gtk_window_set_title(window, options.title.c_str());
  gtk_window_set_default_size(window, static_cast<int>(std::lround(options.width)),
                              static_cast<int>(std::lround(options.height)));
  gtk_window_set_resizable(window, options.resizable);
  if (options.min_width > 0 || options.min_height > 0) {
    GdkGeometry smallest{};
    smallest.min_width = static_cast<int>(std::lround(options.min_width));
    smallest.min_height = static_cast<int>(std::lround(options.min_height));
    gtk_window_set_geometry_hints(window, nullptr, &smallest, GDK_HINT_MIN_SIZE);
  }
  gtk_window_set_deletable(window, options.closable);
  gtk_window_set_decorated(window, options.decorations);
  gtk_window_set_keep_above(window, options.always_on_top);
  gtk_window_set_skip_taskbar_hint(window, options.skip_taskbar);
  gtk_window_set_accept_focus(window, options.focus);
  gtk_window_set_focus_on_map(window, options.focus);
  if (options.centered) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  if (options.maximized) gtk_window_maximize(window);
  if (options.fullscreen) gtk_window_fullscreen(window);
}

// With software GL the page is painted without compositing: compositing then gives the scrolling
// card list a backing store for its whole scrolled content (hundreds of MB with a thousand
// characters) and rasterises every layer on the CPU; painted directly, the page looks the same.
// The machine's renderer is asked once, for every window.
CompositingPolicy choose_compositing(WebKitWebView* view) {
  static const CompositingPolicy policy = compositing_policy_for(offered_gl_renderer());
  if (policy == CompositingPolicy::kPaintDirectly) {
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  return policy;
}

}  // namespace

GtkWebView::GtkWebView(WebKitWebContext* context, const WindowOptions& options,
                       const RgbaImage& icon)
    : window_(GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL))),
      content_(webkit_user_content_manager_new()),
      view_(WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                         "user-content-manager", content_, nullptr))) {
  const CompositingPolicy policy = choose_compositing(view_);
  apply(window_, options);
  set_icon(window_, icon);
  // A compositing web view moves the page's band itself, at next to no cost.
  if (policy == CompositingPolicy::kPaintDirectly) {
    sweep_band_ = std::make_unique<WindowSweepBand>(window_, view_, content_);
  } else {
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  }
  input_order_ = std::make_unique<GtkInputOrder>(window_, view_);
  close_ = std::make_unique<WindowClose>(
      window_, view_, [this](std::function<void()> then, std::function<void()> progress) {
        if (input_order_ != nullptr) input_order_->after_keys(std::move(then), std::move(progress));
      });
  page_ = std::make_unique<GtkPageChannel>(view_);
  services_ = std::make_unique<GtkWindowServices>(window_);
  // Closing the window destroys it: from then on nothing here may touch the widgets.
  g_signal_connect(window_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     auto* web_view = static_cast<GtkWebView*>(self);
                     web_view->input_order_.reset();
                     web_view->view_ = nullptr;
                   }),
                   this);
  if (options.visible) gtk_widget_show_all(GTK_WIDGET(window_));
}

GtkWebView::~GtkWebView() {
  sweep_band_.reset();  // it lets go of the content manager
  g_object_unref(content_);
}

void GtkWebView::navigate(std::string_view url) {
  if (view_ != nullptr) webkit_web_view_load_uri(view_, std::string(url).c_str());
}

}  // namespace mg::host::shell
