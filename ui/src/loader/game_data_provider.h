#pragma once
// The component that loads the catalogue once when it mounts (taking the load the page started
// ahead, when there is one) and provides it to everything below it; until then it shows a
// loading line, and after a failure only the error.

#include <memory>

#include "framework/context.h"
#include "framework/vnode.h"
#include "src/catalogue/game_data.h"

namespace mg::ui {

// The one loaded catalogue, shared by every consumer.
using SharedGameData = std::shared_ptr<const GameData>;

const Context<SharedGameData>& game_data_context();

// The catalogue provided above the calling component, or null when there is none.
SharedGameData use_game_data();

struct ProviderProps {
  Children children;
};

VNode GameDataProvider(const ProviderProps& props);

}  // namespace mg::ui
