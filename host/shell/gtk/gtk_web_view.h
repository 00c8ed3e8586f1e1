#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>

#include "host/shell/gtk/gtk_input_order.h"
#include "host/shell/gtk/services/page_host.h"
#include "host/shell/gtk/window_close.h"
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
  void attach_host(PathService& paths, std::string invocation_key) override;

  GtkWindow* window() const { return window_; }

 private:
  GtkWindow* window_;
  WebKitUserContentManager* content_;
  WebKitWebView* view_;
  // Lives as long as the view: the page's answer may come after the window has gone.
  std::unique_ptr<WindowClose> close_;
  // Goes with the window: it holds events of the window's own.
  std::unique_ptr<GtkInputOrder> input_order_;
  // Lives as long as the view: command tasks answer through it until the process ends.
  std::unique_ptr<PageHost> host_;
};

}  // namespace mg::host::shell
