#pragma once
// The qualities page mounted alone, below a catalogue (or none) and a stand-in for the wizard
// frame that runs the rule set on the record and provides its findings, with queries for what
// the page shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "framework/testing/scripted_page.h"
#include "src/loader/game_data_provider.h"

namespace mg::ui::testing_fixture {

class QualitiesPage : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Mounts the page below `catalogue`; null mounts it with no catalogue at all.
  void show(SharedGameData catalogue);
  void unmount() { renderer.unmount(); }

  // The markup of the page's root.
  std::string page_html() const;
  // The summary's eight texts.
  std::vector<std::string> summary() const;
  std::vector<std::string> warnings() const;
  std::vector<std::string> banner() const;
  // The names in the catalogue list, and those of a selected section ("SELECTED POSITIVE" or
  // "SELECTED NEGATIVE"); a section that is not shown has none.
  std::vector<std::string> listed() const;
  std::vector<std::string> section(const std::string& title) const;
  bool has_section(const std::string& title) const;
  // The class of the listed item named so, and whether it has an Add button.
  std::string item_class(const std::string& name) const;
  bool has_add_button(const std::string& name) const;
  std::vector<std::string> active_tabs() const;

  void click_tab(const std::string& label);
  void search(const std::string& text);
  std::string search_value();
  void add(const std::string& name);
  void remove(const std::string& name);

  std::vector<std::string> selected_ids() const;

  ScriptedPage page;
  MemoryDom dom;
  Renderer renderer{dom};

 private:
  NodeId list_item(const std::string& name) const;
  NodeId section_list(const std::string& title) const;
  std::vector<std::string> names_in(NodeId list) const;
  NodeId button_in(NodeId item, const std::string& label) const;
};

}  // namespace mg::ui::testing_fixture
