// PLACEHOLDERS: see placeholders.h.

#include "src/app/placeholders.h"

#include <string>

#include "framework/hooks.h"
#include "src/store/ui/ui_state.h"

namespace mg::ui::placeholder {

// One element naming the screen, with no children or handlers.
VNode HomeScreen() { return h("div", {attr("data-placeholder", "HomeScreen")}); }

VNode WizardShell() {
  // The step is written out as data-step, so a test can see which step the screen switch reached.
  auto ui = use_store(ui_store());
  return h("div", {attr("data-placeholder", "WizardShell"),
                   attr("data-step", std::string(to_string(ui->current_step)))});
}

}  // namespace mg::ui::placeholder
