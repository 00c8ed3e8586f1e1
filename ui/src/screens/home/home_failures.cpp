/*
 * Clears both the library store's action failures and the wizard's last save failure.
 */
#include "src/screens/home/home_failures.h"

#include "src/library/library_state.h"
#include "src/screens/wizard/frame/save_failure.h"

namespace mg::ui {

void clear_home_failures() {
  library_store().clear_action_errors();
  save_failure_store().replace("");
}

}  // namespace mg::ui
