#include "src/screens/wizard/step1/step1_role_history.h"

#include "framework/hooks.h"
#include "src/screens/wizard/step1/role_history_view.h"
#include "src/record/character_store.h"

namespace mg::ui {

VNode Step1RoleHistory() {
  CharacterStore& store = character_store();
  const auto record = use_store(store);
  return role_history_view(record->meta, store);
}

}  // namespace mg::ui
