/*
 * Keeps the installed Page behind page(), which panics until set_page runs, and implements Timer:
 * the handle and the scheduled callback share a pending flag, so whichever of firing or cancel
 * comes first clears it and the other does nothing.
 */
#include "framework/page.h"

#include "framework/panic.h"

namespace mg::ui {
namespace {
Page* g_page = nullptr;
}  // namespace

Page& page() {
  if (!g_page) MG_PANIC("the page facilities were used before they were installed");
  return *g_page;
}

void set_page(Page& facilities) { g_page = &facilities; }

void Page::invoke_text(const std::string& command, const nlohmann::json& args,
                       std::function<void(HostText)> done) {
  invoke(command, args, [done = std::move(done)](HostAnswer answer) {
    if (!answer) return done(std::move(answer).take_error());
    // Indent -1 writes compact text; invalid UTF-8 is replaced rather than thrown on.
    done(answer->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  });
}

Timer::Timer(Page& facilities, std::uint32_t milliseconds, std::function<void()> fire)
    : page_(&facilities), state_(std::make_shared<Shared>()) {
  // The callback holds its own share of the flag, so it stays readable after the handle is gone.
  id_ = facilities.set_timeout(milliseconds, [state = state_, fire = std::move(fire)] {
    if (!state->pending) return;
    state->pending = false;
    fire();
  });
}

// Members start at their defaults, so the assignment's cancel() finds nothing to clear.
Timer::Timer(Timer&& other) noexcept { *this = std::move(other); }

Timer& Timer::operator=(Timer&& other) noexcept {
  if (this != &other) {
    cancel();
    page_ = std::exchange(other.page_, nullptr);
    id_ = other.id_;
    state_ = std::move(other.state_);
  }
  return *this;
}

Timer::~Timer() { cancel(); }

void Timer::cancel() {
  if (state_ && state_->pending) {
    state_->pending = false;
    page_->clear_timeout(id_);
  }
  state_.reset();
  page_ = nullptr;
}

bool Timer::pending() const { return state_ && state_->pending; }

}  // namespace mg::ui
