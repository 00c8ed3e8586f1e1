#pragma once
// The page facilities of the browser: fetch, timers, console, clock, random bytes, lower-casing
// and the host call, each answer coming back through the bridge's dispatch entry.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "framework/browser/bridge.h"
#include "framework/page.h"

namespace mg::ui {

class BrowserPage final : public Page, private browser::DispatchReceiver {
 public:
  BrowserPage();
  ~BrowserPage() override;

  void fetch(const std::string& url, FetchDone done) override;
  TimerId set_timeout(std::uint32_t milliseconds, std::function<void()> fire) override;
  void clear_timeout(TimerId id) override;
  void console_warn(const std::string& text) override;
  void console_error(const std::string& text) override;
  std::string now_iso8601() override;
  void random_bytes(std::span<std::uint8_t> bytes) override;
  std::string to_lower(std::string_view text) override;
  std::string call_stack() override;
  void focus(const std::string& selector) override;
  void invoke(const std::string& command, const nlohmann::json& args,
              std::function<void(HostAnswer)> done) override;
  void invoke_text(const std::string& command, const nlohmann::json& args,
                   std::function<void(HostText)> done) override;

  // Reads a fetched body (used by the responses this page hands out).
  void read_body(int handle, std::function<void(Result<std::string>)> done);

 private:
  void receive(browser::Dispatch kind, int id, int flag, std::string text) override;

  int last_id_ = 0;
  std::map<int, FetchDone> fetches_;
  std::map<int, std::function<void(Result<std::string>)>> bodies_;
  std::map<int, std::function<void()>> timers_;
  std::map<TimerId, int> timer_handles_;
  std::map<int, std::function<void(HostText)>> calls_;
};

}  // namespace mg::ui
