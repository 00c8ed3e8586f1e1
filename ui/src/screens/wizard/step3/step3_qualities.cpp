/*
 * Defines the qualities page and the hook component that feeds it. Step3Qualities reads the
 * character store, game data and findings, keeps the tab and search text as local state, and hands
 * them with store-bound actions to qualities_view. The view builds, in order, the banner, karma
 * summary and warnings, tabs, search field, the tab's filtered catalogue list and the selected
 * sections. The row builders live in an anonymous namespace and are used only by this view.
 */
#include "src/screens/wizard/step3/step3_qualities.h"

#include <string>
#include <utility>

#include "framework/hooks.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_store.h"
#include "src/screens/wizard/elements/step_elements.h"
#include "src/screens/wizard/step3/quality_karma.h"

namespace mg::ui {
namespace {

// The karma tag of a quality: "-N karma" for a positive one, "+N karma" for any other type.
VNode quality_cost(const QualityData& quality) {
  // Any type other than "positive" is signed and styled as negative; only the sign is added to
  // karma_cost, so a positive cost of 3 reads "-3 karma".
  const bool positive = quality.type == "positive";
  return h("span", {class_name(positive ? "quality-cost positive" : "quality-cost negative")},
           (positive ? "-" : "+") + std::to_string(quality.karma_cost) + " karma");
}

// A catalogue entry, keyed by the quality's id: name, cost and description; an unselected one
// offers "Add".
VNode catalogue_item(const QualityData& quality, bool selected, std::function<void()> add) {
  Children children{h("div", {},
                      {h("div", {class_name("quality-name")},
                         {text(quality.name), text(" "), quality_cost(quality)}),
                       h("div", {class_name("quality-desc")}, quality.description)})};
  // A selected catalogue entry loses its Add button, so the list cannot add the same id again.
  if (!selected) {
    children.push_back(h("button", {class_name("btn-secondary"), on_click(std::move(add))}, "Add"));
  }
  return h("div",
           {key(quality.id), class_name(selected ? "quality-item selected" : "quality-item")},
           std::move(children));
}

// An entry of a selected section, keyed by the quality's id: name and cost, and "Remove".
VNode selected_item(const QualityData& quality, std::function<void()> remove) {
  return h(
      "div", {key(quality.id), class_name("quality-item selected")},
      {h("div", {},
         {h("span", {class_name("quality-name")}, quality.name), text(" "), quality_cost(quality)}),
       h("button", {class_name("btn-secondary"), on_click(std::move(remove))}, "Remove")});
}

VNode tab_button(QualityTab tab, QualityTab shown, const char* label,
                 const QualitiesActions& actions) {
  // choose_tab is copied into each handler with its own tab, so the button keeps working after
  // this render's actions are gone.
  return h("button",
           {class_name(tab == shown ? "tab-btn active" : "tab-btn"),
            on_click([choose = actions.choose_tab, tab] { choose(tab); })},
           label);
}

VNode search_field(const std::string& search, const QualitiesActions& actions) {
  // The input is controlled by the search state: it shows search.value, and each input event
  // replaces the whole text through set_search.
  return h("div", {class_name("form-group")},
           {h("input", {type("text"), attr("placeholder", "Search..."), class_name("form-input"),
                        value(search),
                        on_input([set = actions.set_search](const Event& e) { set(e.value); })})});
}

VNode catalogue_list(const QualitiesInput& in, const QualitiesActions& actions) {
  Children items;
  for (const QualityData* quality :
       listed_qualities(in.catalogue, in.tab, SearchFilter(in.search))) {
    // The id string is captured by copy, so the Add callback does not depend on the catalogue
    // entry pointer.
    items.push_back(catalogue_item(*quality, is_selected(in.character.qualities, quality->id),
                                   [add = actions.add, id = quality->id] { add(id); }));
  }
  return h("div", {class_name("quality-list")}, std::move(items));
}

// The divider and list of one selected section, or nothing when none of its type is selected.
void append_selected_section(Children& page, const char* title, std::string_view type,
                             const QualitiesInput& in, const QualitiesActions& actions) {
  // Only selections the catalogue knows are listed; the karma count includes unknown ones too, so
  // the count can exceed the rows shown.
  const auto selected = selected_qualities(in.catalogue, in.character.qualities, type);
  if (selected.empty()) return;
  Children items;
  for (const QualityData* quality : selected) {
    items.push_back(
        selected_item(*quality, [remove = actions.remove, id = quality->id] { remove(id); }));
  }
  page.push_back(section_divider(title));
  page.push_back(h("div", {class_name("quality-list")}, std::move(items)));
}

}  // namespace

VNode qualities_view(const QualitiesInput& in, const QualitiesActions& actions) {
  // Karma is computed once and shared by the summary and the warnings, so both show the same
  // figures.
  const QualityKarma karma = quality_karma(in.character.qualities, in.catalogue);
  Children body{advisory_banner(in.findings, WizardStep::Step3Qualities), karma_summary(karma)};
  // Warnings sit between the summary and the tab bar, in the order karma_warnings returns them.
  for (VNode& warning : karma_warnings(karma)) body.push_back(std::move(warning));
  body.push_back(h("div", {class_name("tab-bar")},
                   {tab_button(QualityTab::Positive, in.tab, "Positive", actions),
                    tab_button(QualityTab::Negative, in.tab, "Negative", actions)}));
  body.push_back(search_field(in.search, actions));
  body.push_back(catalogue_list(in, actions));
  // Positive comes before negative; a type with no selections adds neither divider nor list.
  append_selected_section(body, "SELECTED POSITIVE", "positive", in, actions);
  append_selected_section(body, "SELECTED NEGATIVE", "negative", in, actions);
  return step_frame("QUALITIES", std::move(body));
}

VNode Step3Qualities() {
  // use_store subscribes this component to the character store, so a store change renders the page
  // again.
  const auto character = use_store(character_store());
  const SharedGameData catalogue = use_game_data();
  const Findings& findings = use_findings();
  // Tab and search text are component state, not part of the character record; they start at
  // Positive and empty.
  const auto tab = use_state(QualityTab::Positive);
  const auto search = use_state(std::string());

  // A static empty list is used while there is no game data, giving the view a reference that
  // outlives the call; with it both lists are empty while selections are still counted.
  static const QualityListData kNoQualities;
  const QualitiesActions actions{
      .choose_tab = tab.set,
      .set_search = search.set,
      .add = [](const std::string& id) { character_store().add_quality(id); },
      .remove = [](const std::string& id) { character_store().remove_quality(id); },
  };
  // With game data present the loaded qualities are passed, otherwise the static empty list; tab
  // and search come from the local state.
  return qualities_view({*character, catalogue ? catalogue->qualities : kNoQualities, findings,
                         tab.value, search.value},
                        actions);
}

}  // namespace mg::ui
