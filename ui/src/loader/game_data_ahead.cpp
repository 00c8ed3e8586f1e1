/*
 * Keeps one catalogue load started early in g_ahead, shared through an AheadLoad by its load
 * callback and a later taker: whichever comes second, the answer or the taker, completes the
 * hand-over.
 */
#include "src/loader/game_data_ahead.h"

#include <memory>
#include <optional>
#include <utility>

#include "src/loader/load_game_data.h"

namespace mg::ui {
namespace {

struct AheadLoad {
  const Page* page = nullptr;
  std::optional<Result<GameData>> result;       // once settled, until taken
  std::function<void(Result<GameData>)> taker;  // once taken, until settled
};

std::shared_ptr<AheadLoad> g_ahead;  // the load not yet taken

}  // namespace

void load_game_data_ahead(Page& page) {
  auto ahead = std::make_shared<AheadLoad>();
  ahead->page = &page;
  // A second call replaces the held load; the earlier load still runs into its own AheadLoad, and
  // its answer goes nowhere.
  g_ahead = ahead;
  load_game_data(page, [ahead](Result<GameData> result) {
    if (ahead->taker) {
      std::exchange(ahead->taker, nullptr)(std::move(result));
    } else {
      ahead->result = std::move(result);
    }
  });
}

void take_game_data(Page& page, std::function<void(Result<GameData>)> done) {
  const std::shared_ptr<AheadLoad> ahead = std::exchange(g_ahead, nullptr);
  // g_ahead is cleared before this check, so a load ahead for another page is given up and a fresh
  // load starts.
  if (!ahead || ahead->page != &page) {
    load_game_data(page, std::move(done));
  } else if (ahead->result) {
    done(std::move(*ahead->result));
  } else {
    ahead->taker = std::move(done);
  }
}

}  // namespace mg::ui
