#pragma once
// Shared set-up of the library screen's tests: the scripted page, the in-memory document, the
// page's stores reset to their start, and helpers to find what a user would click.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "framework/testing/scripted_page.h"
#include "src/library/library_state.h"
#include "src/record/character_store.h"
#include "src/screens/home/home_failures.h"
#include "src/ui_state/ui_state.h"

namespace mg::ui::home_testing {

inline constexpr const char* kKesId = "0a1b2c3d-4e5f-4061-8728-394a5b6c7d8e";

inline CharacterSummary summary(std::string id, std::string name, std::string metatype,
                                std::string archetype, std::string last_modified = "") {
  return {*parse_uuid(id),      std::move(name),          std::move(metatype),
          std::move(archetype), std::move(last_modified), ""};
}

// The library store's entries as values.
inline std::vector<CharacterSummary> held_summaries() {
  std::vector<CharacterSummary> held;
  for (const SharedSummary& entry : library_store().value().summaries) held.push_back(*entry);
  return held;
}

// A stored character as `load_character` answers it.
inline CharacterState stored_character(const char* id, const char* name) {
  CharacterState character;
  character.id = *parse_uuid(id);
  character.meta.name = name;
  character.meta.archetype = "Face";
  character.karma.total = 30;
  return character;
}

class HomeTest : public testing::Test {
 protected:
  void SetUp() override {
    set_page(page);
    library_store().set_summaries({});
    clear_home_failures();
    character_store().replace_character({});
    go_to_step(WizardStep::Home);
  }
  void TearDown() override {
    renderer.unmount();
    // No call of one test outlives it: the actions' guards and the saves' count end with it.
    while (page.answer(nullptr)) {
    }
    library_store().set_summaries({});
    clear_home_failures();
    character_store().replace_character({});
    go_to_step(WizardStep::Home);
  }

  // The first button below `root` (the body by default) with this text.
  NodeId button(const std::string& label, NodeId root = kNoNode) const {
    for (NodeId b : dom.by_tag("button")) {
      if (dom.text_content(b) != label) continue;
      if (root == kNoNode || inside(b, root)) return b;
    }
    ADD_FAILURE() << "no button " << label;
    return kNoNode;
  }
  bool inside(NodeId node, NodeId root) const {
    for (NodeId at = node; at != kNoNode; at = dom.parent(at)) {
      if (at == root) return true;
    }
    return false;
  }
  const ScriptedPage::HostCall& last_call() const { return page.host_calls().back(); }

  ScriptedPage page;
  MemoryDom dom;
  Renderer renderer{dom};
};

}  // namespace mg::ui::home_testing
