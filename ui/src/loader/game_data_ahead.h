#pragma once
// The catalogue requested before anything shows it: the page starts the load first thing, so the
// five requests travel while the module draws its first frame, and the first provider to mount
// takes that load instead of starting one of its own.

#include <functional>

#include "common/result.h"
#include "framework/page.h"
#include "src/catalogue/game_data.h"

namespace mg::ui {

// Starts loading the catalogue from `page` and keeps the load for the next `take_game_data`.
void load_game_data_ahead(Page& page);

// Answers `done` from the load started ahead on the same page, once it settles (at once when it
// already has); without one, starts a fresh load. A load ahead is taken at most once.
void take_game_data(Page& page, std::function<void(Result<GameData>)> done);

}  // namespace mg::ui
