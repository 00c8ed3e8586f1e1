/*
 * Loads the catalogue once for each mount of GameDataProvider, keeps either the loaded catalogue
 * or the error text in its state, and provides the catalogue through the single static context
 * that use_game_data reads.
 */
#include "src/loader/game_data_provider.h"

#include <optional>
#include <string>
#include <utility>

#include "framework/hooks.h"
#include "framework/page.h"
#include "src/loader/game_data_ahead.h"

namespace mg::ui {

const Context<SharedGameData>& game_data_context() {
  static const Context<SharedGameData> context;
  return context;
}

SharedGameData use_game_data() {
  const SharedGameData* provided = use_context(game_data_context());
  // use_context yields a pointer to the provided value, null when no provider is above; the
  // shared_ptr copy shares the same catalogue.
  return provided ? *provided : nullptr;
}

VNode GameDataProvider(const ProviderProps& props) {
  const auto catalogue = use_state<SharedGameData>(nullptr);
  const auto error = use_state<std::optional<std::string>>(std::nullopt);
  const Setter<SharedGameData> set_catalogue = catalogue.set;
  const Setter<std::optional<std::string>> set_error = error.set;
  // This runs only on mount, so re-renders start no new load; the setters are copied out so that
  // the callback holds only them.
  use_mount_effect([set_catalogue, set_error] {
    // The setters do nothing once the provider is gone, so a late answer is harmless.
    take_game_data(page(), [set_catalogue, set_error](Result<GameData> result) {
      if (result) {
        set_catalogue(std::make_shared<const GameData>(std::move(result).value()));
      } else {
        set_error(result.error());
      }
    });
  });

  // The error is checked first, and the children render only once a catalogue has been set.
  if (error.value) {
    return h("div", {class_name("error")}, "Failed to load game data: " + *error.value);
  }
  if (catalogue.value) return provide(game_data_context(), catalogue.value, props.children);
  return h("div", {class_name("loading")}, "Loading game data...");
}

}  // namespace mg::ui
