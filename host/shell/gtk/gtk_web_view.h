#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>

#include "host/shell/gtk/gtk_input_order.h"
#include "host/shell/gtk/page_channel.h"
#include "host/shell/gtk/services/gtk_window_services.h"
#include "host/shell/gtk/window_close.h"
#include "host/shell/gtk/window_sweep_band.h"
#include "host/shell/shell.h"

namespace mg::host::shell {

// One top-level GTK window holding one WebKit web view.
class GtkWebView final : public WebView {
 public:
  GtkWebView(WebKitWebContext* context, const WindowOptions& options, const RgbaImage& icon);
  ~GtkWebView() override;
  GtkWebView(const GtkWebView&) = delete;
  GtkWebView& operator=(const GtkWebView&) = delete;

  void navigate(std::string_view url) override;
  PageChannel& page() override { return *page_; }
  WindowServices services() override { return services_->services(); }

  GtkWindow* window() const { return window_; }

 private:
  GtkWindow* window_;
  WebKitUserContentManager* content_;
  WebKitWebView* view_;
  // Lives as long as the view: the page's answer may come after the window has gone.
  std::unique_ptr<WindowClose> close_;
  // Goes with the window: it holds events of the window's own.
  std::unique_ptr<GtkInputOrder> input_order_;
  // Live as long as the view: command tasks answer through them until the process ends.
  std::unique_ptr<GtkPageChannel> page_;
  std::unique_ptr<GtkWindowServices> services_;
  std::unique_ptr<WindowSweepBand> sweep_band_;  // where the page is painted without compositing
};

}  // namespace mg::host::shell
