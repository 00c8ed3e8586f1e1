#pragma once
// Page facilities for native tests: the test owns the clock, answers each fetch and host call
// when it likes (in any order), and reads what was written to the console.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/page.h"

namespace mg::ui {

class ScriptedPage final : public Page {
 public:
  struct HostCall {
    std::string command;
    nlohmann::json args;
    bool answered = false;
  };

  // Page
  void fetch(const std::string& url, FetchDone done) override;
  TimerId set_timeout(std::uint32_t milliseconds, std::function<void()> fire) override;
  void clear_timeout(TimerId id) override;
  void console_warn(const std::string& text) override { warnings_.push_back(text); }
  // Errors are also echoed to standard error, so that a test that dies of a panic shows it.
  void console_error(const std::string& text) override;
  std::string now_iso8601() override { return now_; }
  void random_bytes(std::span<std::uint8_t> bytes) override;
  std::string to_lower(std::string_view text) override;
  std::string call_stack() override { return "scripted stack"; }
  void focus(const std::string& selector) override { focus_requests_.push_back(selector); }
  void invoke(const std::string& command, const nlohmann::json& args,
              std::function<void(HostAnswer)> done) override;

  // Fetches: the oldest waiting request for `url` gets a response with this body, a body that
  // fails to read, or a refusal; each answers whether such a request was waiting.
  bool respond(const std::string& url, std::string body);
  bool respond_unreadable(const std::string& url, std::string error);
  bool refuse(const std::string& url, std::string error);
  std::vector<std::string> waiting_fetches() const;

  // Timers: moves the clock on, firing every timer that falls due, in order of its due time.
  void advance(std::uint32_t milliseconds);
  std::size_t waiting_timers() const { return timers_.size(); }

  // Host calls, in the order made; the oldest unanswered call gets the value (a text answers
  // as a text) or the refusal.
  const std::vector<HostCall>& host_calls() const { return calls_; }
  bool answer(nlohmann::json value);
  bool reject(std::string error);

  void set_now(std::string iso) { now_ = std::move(iso); }
  // The bytes that `random_bytes` hands out next, in order (then zeros).
  void queue_random(std::vector<std::uint8_t> bytes);

  // The selectors given to `focus`, in order.
  const std::vector<std::string>& focus_requests() const { return focus_requests_; }
  const std::vector<std::string>& warnings() const { return warnings_; }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  struct WaitingFetch {
    std::string url;
    FetchDone done;
  };
  struct DueTimer {
    std::uint64_t due;
    std::function<void()> fire;
  };
  std::vector<std::string> focus_requests_;
  std::optional<FetchDone> take_fetch(const std::string& url);

  std::deque<WaitingFetch> fetches_;
  std::map<std::pair<std::uint64_t, TimerId>, std::function<void()>> timers_;  // by (due, id)
  std::uint64_t clock_ = 0;
  TimerId last_timer_ = 0;
  std::vector<HostCall> calls_;
  std::vector<std::function<void(HostAnswer)>> answers_;
  bool settle(HostAnswer answer);
  std::string now_ = "2026-01-01T00:00:00.000Z";
  std::deque<std::uint8_t> random_;
  std::vector<std::string> warnings_;
  std::vector<std::string> errors_;
};

}  // namespace mg::ui
