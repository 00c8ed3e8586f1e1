/*
 * Holds the single UI store, created on first use, and sets its current step on each navigation.
 */
#include "src/ui_state/ui_state.h"

namespace mg::ui {

Store<UiState>& ui_store() {
  static Store<UiState> store;
  return store;
}

void go_to_step(WizardStep step) {
  ui_store().update([step](UiState& state) { state.current_step = step; });
}

}  // namespace mg::ui
