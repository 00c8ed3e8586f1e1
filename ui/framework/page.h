#pragma once
// The page facilities the front end uses, behind one interface: same-origin fetch (the request
// and the body read kept apart, as they fail apart), one-shot timers, the console, the clock,
// random bytes, Unicode lower-casing, the host call and moving the keyboard focus. The browser
// implements it for the real page; a scripted implementation lets native tests drive the clock and
// the answers.

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "common/result.h"

namespace mg::ui {

using TimerId = std::uint32_t;

// What a host call completes with: the command's JSON result, or the host's refusal text.
using HostAnswer = Result<nlohmann::json>;
// The same with the result as the JSON text the host wrote, for a caller that reads it itself.
using HostText = Result<std::string>;

class Page {
 public:
  virtual ~Page() = default;

  // A response whose body has not been read yet.
  class Response {
   public:
    virtual ~Response() = default;
    // Reads the whole body as text; fails with the reader's error text.
    virtual void text(std::function<void(Result<std::string>)> done) = 0;
  };
  using FetchDone = std::function<void(Result<std::shared_ptr<Response>>)>;

  // GET of a same-origin path; fails with the page's own error text when the request cannot be
  // made or the fetch is refused. Any HTTP status counts as a response.
  virtual void fetch(const std::string& url, FetchDone done) = 0;

  virtual TimerId set_timeout(std::uint32_t milliseconds, std::function<void()> fire) = 0;
  virtual void clear_timeout(TimerId id) = 0;

  virtual void console_warn(const std::string& text) = 0;
  virtual void console_error(const std::string& text) = 0;

  // The current time as ISO-8601 text in UTC with milliseconds ("2026-03-01T12:00:00.000Z").
  virtual std::string now_iso8601() = 0;
  // Fills `bytes` from the cryptographic random source.
  virtual void random_bytes(std::span<std::uint8_t> bytes) = 0;
  // Full Unicode lower-casing, locale-independent.
  virtual std::string to_lower(std::string_view text) = 0;
  // The script call stack here, as the page gives it.
  virtual std::string call_stack() = 0;

  // Moves the keyboard focus to the first element that matches the CSS `selector`; nothing
  // when none does.
  virtual void focus(const std::string& selector) = 0;

  // Calls a host command. The answer is the fulfilled JSON value, or the refusal's text as an
  // error: a host that answers a text (a path, a document that is a JSON string) is told apart
  // from one that refuses. The call itself never fails.
  virtual void invoke(const std::string& command, const nlohmann::json& args,
                      std::function<void(HostAnswer)> done) = 0;
  // The same call, its result handed over as text: a large answer is read once, straight into
  // what the caller keeps, rather than into a JSON value first. By default the value is written
  // back out as text.
  virtual void invoke_text(const std::string& command, const nlohmann::json& args,
                           std::function<void(HostText)> done);
};

// The facilities of this page, installed once at start (the browser's in the page module, a
// scripted one in tests).
Page& page();
void set_page(Page& facilities);

// A one-shot timer that is cancelled when the handle is reset or destroyed.
class Timer {
 public:
  Timer() = default;
  Timer(Page& facilities, std::uint32_t milliseconds, std::function<void()> fire);
  Timer(Timer&& other) noexcept;
  Timer& operator=(Timer&& other) noexcept;
  ~Timer();
  void cancel();
  bool pending() const;

 private:
  struct Shared {
    bool pending = true;
  };
  Page* page_ = nullptr;
  TimerId id_ = 0;
  std::shared_ptr<Shared> state_;
};

}  // namespace mg::ui
