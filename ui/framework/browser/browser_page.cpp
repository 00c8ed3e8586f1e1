/*
 * Carries the page facilities across the bridge. Fetches, body reads, timers and host calls each
 * take an id from one shared counter, keep their callback in a map under that id, and then ask the
 * bridge's script object to act. The page answers through receive(), which finds the callback by
 * kind and id, takes it out of its map and only then calls it; an id with no entry is ignored.
 * Console output, the clock, random bytes, lower-casing, the call stack and focus go straight to
 * the page's globals.
 */
#include "framework/browser/browser_page.h"

#include <emscripten/val.h>

#include <string>
#include <utility>

#include "common/json/value_reader.h"

namespace mg::ui {

using emscripten::val;

namespace {

// Holds the page's handle for a fetched response. The body can be read only once: a second read
// fails at once with an error. A response destroyed unread tells the page to drop its handle.
class BrowserResponse final : public Page::Response {
 public:
  BrowserResponse(BrowserPage& page, int handle) : page_(page), handle_(handle) {}
  ~BrowserResponse() override {
    if (!read_) browser::bridge().call<void>("dropResponse", handle_);
  }
  void text(std::function<void(Result<std::string>)> done) override {
    if (read_) {
      done(Error{"TypeError: body stream already read"});
      return;
    }
    read_ = true;
    page_.read_body(handle_, std::move(done));
  }

 private:
  BrowserPage& page_;
  int handle_;
  bool read_ = false;
};

}  // namespace

BrowserPage::BrowserPage() { browser::set_page_receiver(this); }
BrowserPage::~BrowserPage() { browser::set_page_receiver(nullptr); }

void BrowserPage::fetch(const std::string& url, FetchDone done) {
  // One counter serves all four maps, so an id never repeats across kinds.
  const int id = ++last_id_;
  fetches_.emplace(id, std::move(done));
  browser::bridge().call<void>("fetch", id, val(url));
}

void BrowserPage::read_body(int handle, std::function<void(Result<std::string>)> done) {
  const int id = ++last_id_;
  bodies_.emplace(id, std::move(done));
  browser::bridge().call<void>("readText", id, handle);
}

TimerId BrowserPage::set_timeout(std::uint32_t milliseconds, std::function<void()> fire) {
  const int id = ++last_id_;
  timers_.emplace(id, std::move(fire));
  // The page returns its own timer handle. It is kept beside the callback so clear_timeout can
  // cancel the page's timer.
  const int handle = browser::bridge().call<int>("setTimer", id, milliseconds);
  timer_handles_.emplace(static_cast<TimerId>(id), handle);
  return static_cast<TimerId>(id);
}

void BrowserPage::clear_timeout(TimerId id) {
  auto handle = timer_handles_.find(id);
  // An id that has already fired or been cleared has no handle left, so it is ignored.
  if (handle == timer_handles_.end()) return;
  browser::bridge().call<void>("clearTimer", handle->second);
  timer_handles_.erase(handle);
  // Erasing the callback as well means a timer dispatch already on its way finds nothing and does
  // nothing.
  timers_.erase(static_cast<int>(id));
}

void BrowserPage::console_warn(const std::string& text) {
  val::global("console").call<void>("warn", val(text));
}

void BrowserPage::console_error(const std::string& text) {
  val::global("console").call<void>("error", val(text));
}

std::string BrowserPage::now_iso8601() {
  return val::global("Date").new_().call<std::string>("toISOString");
}

void BrowserPage::random_bytes(std::span<std::uint8_t> bytes) {
  // getRandomValues fills at most 65,536 bytes per call.
  constexpr std::size_t kMaxPerCall = 65536;
  // For example, 150,000 bytes take three calls: 65,536, then 65,536, then 18,928.
  for (std::size_t at = 0; at < bytes.size(); at += kMaxPerCall) {
    const std::size_t n = std::min(kMaxPerCall, bytes.size() - at);
    val::global("crypto").call<void>("getRandomValues",
                                     val(emscripten::typed_memory_view(n, bytes.data() + at)));
  }
}

std::string BrowserPage::to_lower(std::string_view text) {
  return val(std::string(text)).call<std::string>("toLowerCase");
}

std::string BrowserPage::call_stack() {
  val stack = val::global("Error").new_()["stack"];
  return stack.isString() ? stack.as<std::string>() : std::string();
}

void BrowserPage::focus(const std::string& selector) {
  val element = val::global("document").call<val>("querySelector", selector);
  if (!element.isNull()) element.call<void>("focus");
}

void BrowserPage::invoke(const std::string& command, const nlohmann::json& args,
                         std::function<void(HostAnswer)> done) {
  invoke_text(command, args, [done = std::move(done)](HostText text) {
    // A refused call passes its error on unchanged; an accepted answer must parse as JSON.
    if (!text) return done(std::move(text).take_error());
    Result<nlohmann::json> answer = mg::json::read(*text);
    done(answer ? std::move(answer)
                : HostAnswer(Error{"the host's answer is no JSON: " + answer.error()}));
  });
}

void BrowserPage::invoke_text(const std::string& command, const nlohmann::json& args,
                              std::function<void(HostText)> done) {
  const int id = ++last_id_;
  calls_.emplace(id, std::move(done));
  // A text holding a lone surrogate arrives from the page as bytes that are not UTF-8; dump()
  // would throw on it and stop the module, so such bytes travel as U+FFFD.
  const std::string text = args.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  browser::bridge().call<void>("invoke", id, val(command), val(text));
}

void BrowserPage::receive(browser::Dispatch kind, int id, int flag, std::string text) {
  switch (kind) {
    case browser::Dispatch::Timer: {
      auto found = timers_.find(id);
      if (found == timers_.end()) return;
      // The callback is moved out and its entry erased before it runs. That way it can start new
      // timers or calls without disturbing this lookup.
      std::function<void()> fire = std::move(found->second);
      timers_.erase(found);
      timer_handles_.erase(static_cast<TimerId>(id));
      fire();
      return;
    }
    case browser::Dispatch::Fetched: {
      auto found = fetches_.find(id);
      if (found == fetches_.end()) return;
      FetchDone done = std::move(found->second);
      fetches_.erase(found);
      // A negative flag marks a failed fetch, with its message in the text. Otherwise the flag is
      // the page's handle for the response.
      if (flag < 0) {
        done(Error{std::move(text)});
      } else {
        done(std::shared_ptr<Response>(std::make_shared<BrowserResponse>(*this, flag)));
      }
      return;
    }
    case browser::Dispatch::BodyRead: {
      auto found = bodies_.find(id);
      if (found == bodies_.end()) return;
      auto done = std::move(found->second);
      bodies_.erase(found);
      // Flag 1 means the body was read and the text is the body. Any other flag means the text is
      // the error.
      if (flag == 1) {
        done(std::move(text));
      } else {
        done(Error{std::move(text)});
      }
      return;
    }
    case browser::Dispatch::Answer: {
      auto found = calls_.find(id);
      if (found == calls_.end()) return;
      auto done = std::move(found->second);
      calls_.erase(found);
      // A refusal carries the host's error text as it is; an answer is the JSON the host wrote.
      if (flag != 1) {
        done(Error{std::move(text)});
      } else {
        done(std::move(text));
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace mg::ui
