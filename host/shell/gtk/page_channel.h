#pragma once
// The page channel of one WebKit web view: user scripts at document start for an origin, which
// post to the view's script message handlers, and the host API's handler, whose messages are read
// into their three string members and whose replies are the page's promises. Main thread only.

#include <webkit2/webkit2.h>

#include <optional>
#include <string>

#include "host/shell/gtk/page_strings.h"
#include "host/shell/shell.h"

namespace mg::host::shell {

class GtkPageChannel final : public PageChannel {
 public:
  // The channel must go before the view does.
  explicit GtkPageChannel(WebKitWebView* view);
  ~GtkPageChannel() override;
  GtkPageChannel(const GtkPageChannel&) = delete;
  GtkPageChannel& operator=(const GtkPageChannel&) = delete;

  void add_start_script(const AppOrigin& origin, const std::string& source) override;
  std::string post_function(std::string_view channel) const override;
  std::string current_address() const override;
  void take_calls(PageCallHandler* handler) override;

 private:
  static gboolean on_message(WebKitUserContentManager* manager, JSCValue* message,
                             WebKitScriptMessageReply* reply, gpointer self);
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static std::optional<PostedCall> read_call(JSCValue* message);

  WebKitWebView* view_;
  WebKitUserContentManager* manager_;
  PageCallHandler* handler_ = nullptr;
  gulong handler_id_ = 0;
  gulong load_handler_id_ = 0;
};

}  // namespace mg::host::shell
