#pragma once
// The finishing page mounted alone, as the wizard frame would show it: below the catalogue and
// the findings, on the shared character store, with a scripted page answering host calls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/context.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "framework/testing/scripted_page.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_store.h"
#include "src/screens/wizard/elements/findings.h"
#include "src/screens/wizard/step6/export_actions.h"
#include "src/screens/wizard/step6/step6_finishing.h"
#include "src/ui_state/ui_state.h"

namespace mg::ui {

inline QualityData quality(std::string id, std::string name) {
  QualityData q;
  q.id = std::move(id);
  q.name = std::move(name);
  return q;
}

// A small catalogue: the page reads only the quality names and sends the whole of it.
inline SharedGameData small_catalogue() {
  auto data = std::make_shared<GameData>();
  data->qualities.qualities = {quality("ambidextrous", "Ambidextrous"),
                               quality("allergy", "Allergy"), quality("lucky", "Lucky")};
  return data;
}

class FinishingPage : public testing::Test {
 protected:
  void SetUp() override {
    set_page(page);
    character_store().replace_character(CharacterState{});
    export_failure_store().replace("");
    go_to_step(WizardStep::Step6Finishing);
  }
  void TearDown() override {
    renderer.unmount();
    // No call of one test outlives it.
    while (page.answer(nullptr)) {
    }
    character_store().replace_character(CharacterState{});
    export_failure_store().replace("");
    go_to_step(WizardStep::Home);
  }

  void show(CharacterState character, Findings findings = {}) {
    character_store().replace_character(std::move(character));
    renderer.render(
        dom.body(),
        provide(game_data_context(), catalogue,
                {provide(findings_context(), std::move(findings), {component(Step6Finishing)})}));
  }

  const CharacterState& record() const { return *character_store().get(); }

  std::string page_html() const { return dom.html(dom.by_class("step-content").at(0)); }

  std::vector<std::string> texts(std::string_view class_name) const {
    std::vector<std::string> out;
    for (NodeId node : dom.by_class(class_name)) out.push_back(dom.text_content(node));
    return out;
  }

  // The first button with this text below `root` (the body by default).
  NodeId button(std::string_view text, NodeId root = kNoNode) const {
    for (NodeId node : dom.by_tag("button")) {
      if (dom.text_content(node) == text && (root == kNoNode || inside(node, root))) return node;
    }
    ADD_FAILURE() << "no button \"" << text << "\"";
    return kNoNode;
  }

  bool inside(NodeId node, NodeId root) const {
    for (NodeId n = node; n != kNoNode; n = dom.parent(n)) {
      if (n == root) return true;
    }
    return false;
  }

  NodeId row(std::size_t i) const { return dom.by_class("contact-row").at(i); }

  ScriptedPage page;
  MemoryDom dom;
  Renderer renderer{dom};
  SharedGameData catalogue = small_catalogue();
};

}  // namespace mg::ui
