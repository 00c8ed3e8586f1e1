#pragma once
// The page-to-host protocol of one web view, above the shell's page channel: adds the host API
// object and the service page scripts to the pages of the application's origin, and takes their
// calls. A call is looked at only when the view's current page is of that origin and the call
// carries this run's key; application commands go to the command router, "<service>:<command>"
// calls to the services the grants allow. Everything here runs on the main thread; answers
// computed on worker threads come back through it.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host/router/router.h"
#include "host/services.h"
#include "host/shell/shell.h"

namespace mg::host {

struct BridgeSetup {
  shell::AppOrigin origin;
  std::string invocation_key;
  const RouterSetup& router;
  OpenerService& opener;
  PageDialogs& dialogs;
};

class PageBridge final : public shell::PageCallHandler {
 public:
  // Before the first page loads. The bridge must live as long as the channel takes calls.
  PageBridge(shell::PageChannel& page, BridgeSetup setup);
  ~PageBridge() override;
  PageBridge(const PageBridge&) = delete;
  PageBridge& operator=(const PageBridge&) = delete;

  void take_call(std::optional<shell::PostedCall> call,
                 std::unique_ptr<shell::CallReply> reply) override;
  void page_changed() override;

 private:
  void run_service_call(const std::string& command, const nlohmann::json& arguments,
                        Responder respond);
  // Keeps a call of the application's page that is never answered, so its promise stays
  // pending; the call is let go when the next page loads.
  void drop(std::unique_ptr<shell::CallReply> reply, const char* why);
  // Rejects a call of another origin with the reason at once, keeping nothing of it.
  void refuse(shell::CallReply& reply, const char* why);
  // One line on the standard error stream for the first dropped or refused call of a page.
  void report_once(const char* why);

  shell::PageChannel& page_;
  BridgeSetup setup_;
  std::vector<std::unique_ptr<shell::CallReply>> dropped_;
  bool reported_ = false;
};

}  // namespace mg::host
