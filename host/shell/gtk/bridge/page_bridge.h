#pragma once
// The page-to-host transport of one web view: injects the host API object and the service page
// scripts into the pages of the application's origin, and takes their calls. A call is looked
// at only when the web view's current page is of that origin and the call carries this run's
// key; application commands go to the command router, "<service>:<command>" calls to the
// services the grants allow. Everything here runs on the main thread; answers computed on
// worker threads come back through the main loop.

#include <webkit2/webkit2.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/router/router.h"
#include "host/services.h"
#include "host/shell/gtk/bridge/call_guard.h"
#include "host/shell/gtk/bridge/page_dialogs.h"

namespace mg::host {

struct BridgeSetup {
  AppOrigin origin;
  std::string invocation_key;
  const RouterSetup& router;
  OpenerService& opener;
  PageDialogs& dialogs;
};

class PageBridge {
 public:
  // The bridge must live as long as the web view takes calls.
  PageBridge(WebKitWebView* view, BridgeSetup setup);
  ~PageBridge();
  PageBridge(const PageBridge&) = delete;
  PageBridge& operator=(const PageBridge&) = delete;

 private:
  static gboolean on_message(WebKitUserContentManager* manager, JSCValue* message,
                             WebKitScriptMessageReply* reply, gpointer self);
  void take_call(JSCValue* message, WebKitScriptMessageReply* reply);
  void run_service_call(const std::string& command, const nlohmann::json& arguments,
                        Responder respond);
  // Keeps a call that is never answered, so the page's promise stays pending.
  void drop(WebKitScriptMessageReply* reply, const char* why);

  WebKitWebView* view_;
  WebKitUserContentManager* manager_;
  BridgeSetup setup_;
  gulong handler_id_ = 0;
  std::vector<WebKitScriptMessageReply*> dropped_;
};

}  // namespace mg::host
