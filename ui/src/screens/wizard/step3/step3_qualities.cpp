#include "src/screens/wizard/step3/step3_qualities.h"

#include <string>

#include "framework/hooks.h"
#include "src/screens/wizard/elements/findings.h"
#include "src/screens/wizard/step3/qualities_view.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_store.h"

namespace mg::ui {

VNode Step3Qualities() {
  const auto character = use_store(character_store());
  const SharedGameData catalogue = use_game_data();
  const Findings& findings = use_findings();
  const auto tab = use_state(QualityTab::Positive);
  const auto search = use_state(std::string());

  static const QualityListData kNoQualities;
  const QualitiesActions actions{
      .choose_tab = tab.set,
      .set_search = search.set,
      .add = [](const std::string& id) { character_store().add_quality(id); },
      .remove = [](const std::string& id) { character_store().remove_quality(id); },
  };
  return qualities_view({*character, catalogue ? catalogue->qualities : kNoQualities, findings,
                         tab.value, search.value},
                        actions);
}

}  // namespace mg::ui
