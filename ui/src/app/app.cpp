#include "src/app/app.h"

#include "framework/component.h"
#include "framework/hooks.h"
#include "src/loader/game_data_provider.h"
#include "src/screens/home/home_screen.h"
#include "src/screens/home/library_actions.h"
#include "src/screens/wizard/frame/wizard_shell.h"
#include "src/ui_state/ui_state.h"

namespace mg::ui {

VNode Root() {
  // The page always starts on the library screen: its listing need not wait for the catalogue.
  use_mount_effect([] { list_library_ahead(); });
  Children screen;
  screen.push_back(component(App));
  return h("div", {id("app-wrap")},
           {h("div", {class_name("crt-sweep")}),
            h("div", {class_name("game-container")},
              {component(GameDataProvider, ProviderProps{std::move(screen)})})});
}

VNode App() {
  auto ui = use_store(ui_store());
  if (ui->current_step == WizardStep::Home) return component(HomeScreen);
  return component(WizardShell);
}

}  // namespace mg::ui
