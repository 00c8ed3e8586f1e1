#include "src/library/save_calls.h"

#include <utility>
#include <vector>

namespace mg::ui {
namespace {

// The page runs on one event loop: plain counters suffice.
int g_unanswered = 0;
std::vector<std::function<void()>> g_waiting;

void run_waiting() {
  // A waiter may send another save and queue again: run the ones queued so far.
  std::vector<std::function<void()>> ready;
  ready.swap(g_waiting);
  for (auto& next : ready) next();
}

}  // namespace

void send_save(const SaveArgs& args, std::function<void(const Answer&)> done) {
  ++g_unanswered;
  invoke("save_character", to_args(args), [done = std::move(done)](const Answer& answer) {
    --g_unanswered;
    done(answer);
    if (g_unanswered == 0) run_waiting();
  });
}

void after_sent_saves(std::function<void()> next) {
  if (g_unanswered == 0) {
    next();
    return;
  }
  g_waiting.push_back(std::move(next));
}

}  // namespace mg::ui
