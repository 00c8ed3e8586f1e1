#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <list>
#include <memory>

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
  void run_script(std::string_view source) override;
  void add_startup_script(std::string_view source) override;
  void bind(std::string_view name, MessageHandler handler) override;

  GtkWindow* window() const { return window_; }

 private:
  GtkWindow* window_;
  WebKitUserContentManager* content_;
  WebKitWebView* view_;
  std::list<MessageHandler> handlers_;  // stable addresses for the signal connections
};

}  // namespace mg::host::shell
