/*
 * Builds the qualities page as a pure function of QualitiesInput: banner, karma summary and
 * warnings, tab bar, search box, the current tab's catalogue list filtered by the search, then one
 * section per selected type. Each handler copies the matching QualitiesActions callback along with
 * the tab or quality id it acts on. Nothing here changes state; clicks and typing only report
 * through those callbacks.
 */
#include "src/screens/wizard/step3/qualities_view.h"

#include <utility>

#include "src/screens/wizard/elements/step_elements.h"
#include "src/screens/wizard/step3/quality_items.h"
#include "src/screens/wizard/step3/quality_karma.h"

namespace mg::ui {
namespace {

VNode tab_button(QualityTab tab, QualityTab shown, const char* label,
                 const QualitiesActions& actions) {
  // The active tab differs only by class; clicking either tab, the shown one included, calls
  // choose_tab.
  return h("button",
           {class_name(tab == shown ? "tab-btn active" : "tab-btn"),
            on_click([choose = actions.choose_tab, tab] { choose(tab); })},
           label);
}

VNode search_field(const std::string& search, const QualitiesActions& actions) {
  // A controlled input: its value is in.search, and each input event sends the whole current text
  // to set_search.
  return h("div", {class_name("form-group")},
           {h("input", {type("text"), attr("placeholder", "Search..."), class_name("form-input"),
                        value(search),
                        on_input([set = actions.set_search](const Event& e) { set(e.value); })})});
}

VNode catalogue_list(const QualitiesInput& in, const QualitiesActions& actions) {
  Children items;
  // The search is applied only to names within the tab's type, and is rebuilt as a SearchFilter on
  // every render.
  for (const QualityData* quality :
       listed_qualities(in.catalogue, in.tab, SearchFilter(in.search))) {
    // Selected qualities stay listed, marked selected and without Add; the id is copied so the
    // callback does not rest on the quality pointer.
    items.push_back(catalogue_item(*quality, is_selected(in.character.qualities, quality->id),
                                   [add = actions.add, id = quality->id] { add(id); }));
  }
  return h("div", {class_name("quality-list")}, std::move(items));
}

// The divider and list of one selected section, or nothing when none of its type is selected.
void append_selected_section(Children& page, const char* title, std::string_view type,
                             const QualitiesInput& in, const QualitiesActions& actions) {
  // Selections whose ids are not in the catalogue do not appear here, though quality_karma still
  // counts them.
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
  const QualityKarma karma = quality_karma(in.character.qualities, in.catalogue);
  // Banner and summary lead, so any warnings land between the summary and the tab bar.
  Children body{advisory_banner(in.findings, WizardStep::Step3Qualities), karma_summary(karma)};
  for (VNode& warning : karma_warnings(karma)) body.push_back(std::move(warning));
  body.push_back(h("div", {class_name("tab-bar")},
                   {tab_button(QualityTab::Positive, in.tab, "Positive", actions),
                    tab_button(QualityTab::Negative, in.tab, "Negative", actions)}));
  body.push_back(search_field(in.search, actions));
  body.push_back(catalogue_list(in, actions));
  // The positive section precedes the negative one, and each is added only when it has entries.
  append_selected_section(body, "SELECTED POSITIVE", "positive", in, actions);
  append_selected_section(body, "SELECTED NEGATIVE", "negative", in, actions);
  return step_frame("QUALITIES", std::move(body));
}

}  // namespace mg::ui
