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
#include "host/shell/gtk/bridge/page_strings.h"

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
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  void take_call(JSCValue* message, WebKitScriptMessageReply* reply);
  void run_service_call(const std::string& command, const nlohmann::json& arguments,
                        Responder respond);
  // Keeps a call of the application's page that is never answered, so its promise stays
  // pending; the call is let go when the next page loads.
  void drop(WebKitScriptMessageReply* reply, const char* why);
  // Rejects a call of another origin with the reason at once, keeping nothing of it.
  void refuse(WebKitScriptMessageReply* reply, const char* why);
  // One line on the standard error stream for the first dropped or refused call of a page.
  void report_once(const char* why);

  WebKitWebView* view_;
  WebKitUserContentManager* manager_;
  BridgeSetup setup_;
  PageStrings strings_;
  gulong handler_id_ = 0;
  gulong load_handler_id_ = 0;
  std::vector<WebKitScriptMessageReply*> dropped_;
  bool reported_ = false;
};

}  // namespace mg::host
