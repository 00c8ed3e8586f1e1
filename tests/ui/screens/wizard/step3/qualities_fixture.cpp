/*
 * Mounts the qualities page in an in-memory DOM and reads back what it renders, for the qualities
 * tests. The page sits under a component that validates the character store's current record
 * against the catalogue and provides the resulting findings; when a catalogue is given, a provider
 * above that component supplies it. SetUp and TearDown both reset the shared character store, so
 * each test starts from an empty record; TearDown unmounts before resetting. Queries find nodes by
 * class name and by fixed child positions, so they rely on the page's markup shape. Tab, search,
 * add and remove go through DOM clicks and typing, while selected_ids reads the store directly.
 */
#include "tests/ui/screens/wizard/step3/qualities_fixture.h"

#include <algorithm>

#include "framework/component.h"
#include "framework/hooks.h"
#include "src/record/character_store.h"
#include "src/rules/validation.h"
#include "src/screens/wizard/elements/findings.h"
#include "src/screens/wizard/step3/step3_qualities.h"

namespace mg::ui::testing_fixture {
namespace {

// Like the wizard frame: the rule set's findings of the current record, around the page.
VNode CheckedPage() {
  // The record and catalogue come through hooks, and tests that replace the record after show()
  // expect the summary and findings to follow, so these hooks re-run this component and the
  // validation below.
  const auto character = use_store(character_store());
  const SharedGameData catalogue = use_game_data();
  // With no catalogue nothing is validated, so the findings are empty and neither banner items nor
  // finding-driven warnings appear.
  Findings findings = catalogue ? validate(*character, *catalogue) : Findings{};
  // Hands the findings to Step3Qualities through findings_context, in the same place the wizard
  // frame provides them.
  return provide(findings_context(), std::move(findings), {component(Step3Qualities)});
}

// Carries the shared catalogue pointer into WithCatalogue as component props.
struct CatalogueProps {
  SharedGameData catalogue;
};

// Puts the catalogue into game_data_context above CheckedPage, so use_game_data() there returns
// it.
VNode WithCatalogue(const CatalogueProps& props) {
  return provide(game_data_context(), props.catalogue, {component(CheckedPage)});
}

}  // namespace

void QualitiesPage::SetUp() {
  set_page(page);
  // character_store() is shared by every test, so it is emptied before each one.
  character_store().replace_character(CharacterState{});
}

void QualitiesPage::TearDown() {
  // Unmounts first, so the store reset below runs with no page mounted.
  renderer.unmount();
  character_store().replace_character(CharacterState{});
}

void QualitiesPage::show(SharedGameData catalogue) {
  // A null catalogue mounts CheckedPage with no provider at all, so use_game_data() finds nothing
  // and validation is skipped.
  renderer.render(dom.body(), catalogue ? component(WithCatalogue, CatalogueProps{catalogue})
                                        : component(CheckedPage));
}

std::string QualitiesPage::page_html() const {
  // Uses the first element with class "step-content"; returns an empty string when nothing is
  // mounted.
  const auto roots = dom.by_class("step-content");
  return roots.empty() ? "" : dom.html(roots.front());
}

namespace {
// Returns the text of each node, in the order of the nodes given.
std::vector<std::string> texts(const MemoryDom& dom, const std::vector<NodeId>& nodes) {
  std::vector<std::string> out;
  for (NodeId node : nodes) out.push_back(dom.text_content(node));
  return out;
}
}  // namespace

std::vector<std::string> QualitiesPage::summary() const {
  // Reads the texts of the first karma-summary's children. With the page's eight spans, index 1 is
  // the positive cost, 3 the negative cost, 5 the net and 7 the count, for example "2/6".
  const auto found = dom.by_class("karma-summary");
  return found.empty() ? std::vector<std::string>{} : texts(dom, dom.children(found.front()));
}

std::vector<std::string> QualitiesPage::warnings() const {
  return texts(dom, dom.by_class("advisory-warning"));
}

std::vector<std::string> QualitiesPage::banner() const {
  return texts(dom, dom.by_class("advisory-item"));
}

// The name of an item is the first text of its .quality-name.
std::vector<std::string> QualitiesPage::names_in(NodeId list) const {
  std::vector<std::string> names;
  // A missing section yields kNoNode, so it reads as having no names.
  if (list == kNoNode) return names;
  for (NodeId item : dom.children(list)) {
    // Each item's first child is a wrapper whose first child is the name element. Taking only the
    // name element's first child leaves out the cost span that follows the name in the catalogue
    // list. Every child of `list` must have this nesting.
    const NodeId name = dom.children(dom.children(item).front()).front();
    names.push_back(dom.text_content(dom.children(name).front()));
  }
  return names;
}

std::vector<std::string> QualitiesPage::listed() const {
  // The catalogue list is the first "quality-list"; the selected sections' lists come after it. At
  // least one list must be rendered.
  return names_in(dom.by_class("quality-list").front());
}

NodeId QualitiesPage::section_list(const std::string& title) const {
  // The divider's whole text must equal the title exactly. The list it heads is the divider's next
  // sibling.
  for (NodeId divider : dom.by_class("section-divider")) {
    if (dom.text_content(divider) != title) continue;
    const auto siblings = dom.children(dom.parent(divider));
    const auto at = std::find(siblings.begin(), siblings.end(), divider);
    // A divider with no following sibling counts as a section without a list.
    return at + 1 == siblings.end() ? kNoNode : *(at + 1);
  }
  return kNoNode;
}

std::vector<std::string> QualitiesPage::section(const std::string& title) const {
  return names_in(section_list(title));
}

bool QualitiesPage::has_section(const std::string& title) const {
  return section_list(title) != kNoNode;
}

// names_in yields one name per child, in order, so the index of a matching name is also the index
// of that item among the list's children. With duplicate names, the first one wins.
NodeId QualitiesPage::list_item(const std::string& name) const {
  const NodeId list = dom.by_class("quality-list").front();
  const auto names = names_in(list);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return dom.children(list)[i];
  }
  // Records a non-fatal failure and returns kNoNode, which button_in and item_class turn into "no
  // button" and "".
  ADD_FAILURE() << "no listed item " << name;
  return kNoNode;
}

// Only direct children of the item are checked. The tag must be "button" and the text must match
// the label exactly.
NodeId QualitiesPage::button_in(NodeId item, const std::string& label) const {
  if (item == kNoNode) return kNoNode;
  for (NodeId button : dom.children(item)) {
    if (dom.tag(button) == "button" && dom.text_content(button) == label) return button;
  }
  return kNoNode;
}

std::string QualitiesPage::item_class(const std::string& name) const {
  const NodeId item = list_item(name);
  // An item without a class attribute also gives "".
  return item == kNoNode ? "" : dom.attribute(item, "class").value_or("");
}

bool QualitiesPage::has_add_button(const std::string& name) const {
  return button_in(list_item(name), "Add") != kNoNode;
}

std::vector<std::string> QualitiesPage::active_tabs() const {
  std::vector<std::string> active;
  for (NodeId tab : dom.by_class("tab-btn")) {
    // The class must be exactly "tab-btn active"; any other combination of classes does not count
    // as active.
    if (dom.attribute(tab, "class") == "tab-btn active") active.push_back(dom.text_content(tab));
  }
  return active;
}

void QualitiesPage::click_tab(const std::string& label) {
  for (NodeId tab : dom.by_class("tab-btn")) {
    // Clicks only the first tab whose text matches.
    if (dom.text_content(tab) == label) return dom.click(tab);
  }
  ADD_FAILURE() << "no tab " << label;
}

// The first input on the page is the search box. Typing replaces its value with `text`.
void QualitiesPage::search(const std::string& text) { dom.type(dom.by_tag("input").front(), text); }

std::string QualitiesPage::search_value() { return dom.read_value(dom.by_tag("input").front()); }

void QualitiesPage::add(const std::string& name) {
  const NodeId button = button_in(list_item(name), "Add");
  // A selected item in the catalogue list has no Add button, so adding an already selected quality
  // fails here too.
  if (button == kNoNode) return ADD_FAILURE() << "no Add button for " << name;
  dom.click(button);
}

void QualitiesPage::remove(const std::string& name) {
  // The positive section is searched before the negative one. Only the first matching row's Remove
  // button is clicked.
  for (const char* title : {"SELECTED POSITIVE", "SELECTED NEGATIVE"}) {
    const NodeId list = section_list(title);
    const auto names = names_in(list);
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return dom.click(button_in(dom.children(list)[i], "Remove"));
    }
  }
  ADD_FAILURE() << "no selected item " << name;
}

std::vector<std::string> QualitiesPage::selected_ids() const {
  std::vector<std::string> ids;
  // Ids come in stored order, including duplicates and ids the catalogue lacks.
  for (const QualitySelection& s : character_store().value().qualities) ids.push_back(s.quality_id);
  return ids;
}

}  // namespace mg::ui::testing_fixture
