// PLACEHOLDER until this screen is built: it also names the current step.

#include "src/components/wizard/shell/wizard_shell.h"

#include <string>

#include "framework/hooks.h"
#include "src/store/ui/ui_state.h"

namespace mg::ui {

VNode WizardShell() {
  auto ui = use_store(ui_store());
  return h("div", {attr("data-placeholder", "WizardShell"),
                   attr("data-step", std::string(to_string(ui->current_step)))});
}

}  // namespace mg::ui
