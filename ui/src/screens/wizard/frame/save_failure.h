#pragma once
// The automatic save's last failure in plain words, empty while the saves succeed. The wizard
// shows it in its rail; the library screen shows it too, since the save sent on leaving the
// wizard can fail after that screen is shown, and clears it with its own failures.

#include <string>

#include "framework/store.h"

namespace mg::ui {

// The page's one save-failure store, empty on first use.
Store<std::string>& save_failure_store();

}  // namespace mg::ui
