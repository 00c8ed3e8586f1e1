#pragma once
// What the start routine assembles before the application exists: the invocation key, the host
// services in their order of registration, and the handler of page calls.

#include <string>
#include <vector>

#include "common/result.h"
#include "host/router/router.h"

namespace mg::host {

// Takes a page call that addresses no host service; false when it knows no such command.
using CallHandler = bool (*)(const RouterSetup& setup, PageCall& call);

// A host service as the page sees it: its name and the script it injects into every page before
// the page's own scripts (empty when it has none).
struct HostService {
  std::string name;
  std::string page_script;
};

class AppBuilder {
 public:
  // The defaults, among them a fresh invocation key.
  static Result<AppBuilder> with_defaults();

  void register_service(HostService service) { services_.push_back(std::move(service)); }
  void set_call_handler(CallHandler handler) { call_handler_ = handler; }

  const std::string& invocation_key() const { return invocation_key_; }
  const std::vector<HostService>& services() const { return services_; }
  CallHandler call_handler() const { return call_handler_; }

 private:
  explicit AppBuilder(std::string invocation_key) : invocation_key_(std::move(invocation_key)) {}

  std::string invocation_key_;
  std::vector<HostService> services_;
  CallHandler call_handler_ = nullptr;
};

}  // namespace mg::host
