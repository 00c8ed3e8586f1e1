/*
 * Stands in for the page in native tests. Fetches, timers and host calls are stored instead of
 * run, and the test later settles them through `respond`, `refuse`, `advance`, `answer` or
 * `reject`, each of which calls the stored callback synchronously. Timers sit in a map ordered by
 * due time and id, on a clock that moves only in `advance`. Random bytes come from a queue the
 * test fills, and lower-casing uses ICU.
 */
#include "framework/testing/scripted_page.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/errorcode.h>

#include <algorithm>
#include <cstdio>

namespace mg::ui {
namespace {

// A response whose text is fixed up front: each call of `text` hands the stored body or error to
// `done` at once.
class BodyText final : public Page::Response {
 public:
  explicit BodyText(Result<std::string> body) : body_(std::move(body)) {}
  void text(std::function<void(Result<std::string>)> done) override { done(body_); }

 private:
  Result<std::string> body_;
};

}  // namespace

void ScriptedPage::console_error(const std::string& text) {
  errors_.push_back(text);
  // Writes the text as given, with no newline added.
  std::fprintf(stderr, "console.error: %s", text.c_str());
}

void ScriptedPage::fetch(const std::string& url, FetchDone done) {
  fetches_.push_back({url, std::move(done)});
}

// Searches from the front, so repeated fetches of one URL are answered oldest first, while the
// others keep waiting.
std::optional<Page::FetchDone> ScriptedPage::take_fetch(const std::string& url) {
  auto it = std::find_if(fetches_.begin(), fetches_.end(),
                         [&](const WaitingFetch& f) { return f.url == url; });
  if (it == fetches_.end()) return std::nullopt;
  FetchDone done = std::move(it->done);
  fetches_.erase(it);
  return done;
}

bool ScriptedPage::respond(const std::string& url, std::string body) {
  auto done = take_fetch(url);
  if (!done) return false;
  (*done)(std::shared_ptr<Response>(std::make_shared<BodyText>(std::move(body))));
  return true;
}

bool ScriptedPage::respond_unreadable(const std::string& url, std::string error) {
  auto done = take_fetch(url);
  // The fetch itself succeeds and only reading the body fails, unlike `refuse`, which fails the
  // fetch.
  if (!done) return false;
  (*done)(std::shared_ptr<Response>(std::make_shared<BodyText>(Error{std::move(error)})));
  return true;
}

bool ScriptedPage::refuse(const std::string& url, std::string error) {
  auto done = take_fetch(url);
  if (!done) return false;
  (*done)(Error{std::move(error)});
  return true;
}

std::vector<std::string> ScriptedPage::waiting_fetches() const {
  std::vector<std::string> urls;
  for (const auto& f : fetches_) urls.push_back(f.url);
  return urls;
}

// Timer ids start at 1 and only grow, so the id breaks ties: two timers due at once fire in the
// order they were set.
TimerId ScriptedPage::set_timeout(std::uint32_t milliseconds, std::function<void()> fire) {
  const TimerId id = ++last_timer_;
  timers_.emplace(std::make_pair(clock_ + milliseconds, id), std::move(fire));
  return id;
}

// Clearing an id that has already fired, or never existed, does nothing.
void ScriptedPage::clear_timeout(TimerId id) {
  std::erase_if(timers_, [id](const auto& entry) { return entry.first.second == id; });
}

// With the clock at 0 and timers due at 30 and 10, advance(20) fires the one at 10 with the clock
// at 10, ends with the clock at 20, and leaves the other waiting. A timer set during the loop that
// falls due by `until` fires in the same call.
void ScriptedPage::advance(std::uint32_t milliseconds) {
  const std::uint64_t until = clock_ + milliseconds;
  // A timer may set or clear others while it fires: take one due timer at a time.
  while (!timers_.empty() && timers_.begin()->first.first <= until) {
    auto next = timers_.begin();
    clock_ = next->first.first;
    std::function<void()> fire = std::move(next->second);
    timers_.erase(next);
    fire();
  }
  clock_ = until;
}

void ScriptedPage::invoke(const std::string& command, const nlohmann::json& args,
                          std::function<void(HostAnswer)> done) {
  // A call and its callback sit at the same index in `calls_` and `answers_`, which `settle`
  // relies on.
  calls_.push_back({command, args, false});
  answers_.push_back(std::move(done));
}

// Answers the oldest unanswered call and marks it before invoking, so a callback that settles
// again reaches the next call. Returns false when none is waiting.
bool ScriptedPage::settle(HostAnswer answer) {
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    if (calls_[i].answered) continue;
    calls_[i].answered = true;
    std::exchange(answers_[i], nullptr)(std::move(answer));
    return true;
  }
  return false;
}

bool ScriptedPage::answer(nlohmann::json value) { return settle(std::move(value)); }

bool ScriptedPage::reject(std::string error) { return settle(Error{std::move(error)}); }

void ScriptedPage::queue_random(std::vector<std::uint8_t> bytes) {
  random_.insert(random_.end(), bytes.begin(), bytes.end());
}

// Each byte takes the front of the queue, or zero once the queue is empty.
void ScriptedPage::random_bytes(std::span<std::uint8_t> bytes) {
  for (std::uint8_t& b : bytes) {
    b = random_.empty() ? 0 : random_.front();
    if (!random_.empty()) random_.pop_front();
  }
}

// ICU's root-locale full case mapping, like the page's toLowerCase.
std::string ScriptedPage::to_lower(std::string_view text) {
  std::string out;
  icu::StringByteSink<std::string> sink(&out);
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8ToLower("", 0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())),
                            sink, nullptr, status);
  // If ICU reports a failure, the text is returned unchanged.
  return U_SUCCESS(status) ? out : std::string(text);
}

}  // namespace mg::ui
