/*
 * HomeScreen reads the library store and a local flag for the new-character dialog, and lists the
 * library from the host when it mounts. home_view gets plain data and handlers. It renders the
 * header buttons, an empty-state line or one card per summary, and the dialog while the flag is
 * set. Creating a character goes through save_new_character. The dialog closes only in the success
 * path of that save.
 */
#include "src/components/home/home_screen.h"

#include <functional>
#include <optional>
#include <vector>

#include "framework/component.h"
#include "framework/hooks.h"
#include "src/components/home/character_card.h"
#include "src/components/home/library_actions.h"
#include "src/components/home/new_character_modal.h"
#include "src/store/library/library_state.h"

namespace mg::ui {
namespace {

// What the screen shows: the listed entries, the new-character dialog while it is open, and the
// two header buttons' handlers.
struct HomeView {
  // A reference into the store snapshot HomeScreen holds, so a HomeView must not outlive the
  // render that built it.
  const std::vector<CharacterSummary>& summaries;
  std::optional<NewCharacterModalProps> modal;
  std::function<void()> on_import;
  std::function<void()> on_new;
};

VNode home_view(const HomeView& view) {
  Children library;
  // The empty-state line replaces the list only when there are no summaries.
  if (view.summaries.empty()) {
    library.push_back(h("p", {class_name("empty-state")}, "No characters yet. Create one."));
  }
  for (const CharacterSummary& summary : view.summaries) {
    // Each card is keyed by its id's text, so it stays matched to its character when the list
    // changes.
    library.push_back(memo(CharacterCard, CharacterCardProps{summary}, format_uuid(summary.id)));
  }
  return h(
      "div", {class_name("home-screen")},
      {h("header", {class_name("home-header")},
         {h("h1", {class_name("app-title")}, "MARROWGATE"),
          h("div", {class_name("header-actions")},
            {h("button", {class_name("btn-secondary"), on_click(view.on_import)}, "Import"),
             h("button", {class_name("btn-primary"), on_click(view.on_new)}, "New Character")})}),
       h("main", {class_name("character-library")}, std::move(library)),
       view.modal ? component(NewCharacterModal, *view.modal) : empty()});
}

}  // namespace

VNode HomeScreen() {
  const auto library = use_store(library_store());
  const auto show_modal = use_state(false);
  // Listed once per visit: the screen is created anew every time it is shown.
  use_mount_effect([] { list_library(); });
  const auto set_show = show_modal.set;
  // Both callbacks depend only on set_show, so they stay the same between renders.
  // NewCharacterModalProps, whose == is defaulted, can then compare equal.
  const auto close = use_callback<void()>([set_show] { set_show(false); }, set_show);
  const auto create = use_callback<void(CharacterState)>(
      [set_show](CharacterState character) {
        // saved runs only when the save succeeds. On a host error the dialog stays open with what
        // was typed.
        save_new_character(character, [set_show] { set_show(false); });
      },
      set_show);
  std::optional<NewCharacterModalProps> modal;
  // Props exist only while the flag is set; otherwise home_view renders empty() in the dialog's
  // place.
  if (show_modal.value) modal = NewCharacterModalProps{close, create};
  return home_view({
      .summaries = library->summaries,
      .modal = std::move(modal),
      .on_import = [] { import_character(); },
      .on_new = [set_show] { set_show(true); },
  });
}

}  // namespace mg::ui
