#include "src/screens/home/home_screen.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/hooks.h"
#include "src/library/library_state.h"
#include "src/loader/game_data_provider.h"
#include "src/screens/elements/action_error.h"
#include "src/screens/home/character_card.h"
#include "src/screens/home/home_failures.h"
#include "src/screens/home/library_actions.h"
#include "src/screens/home/new_character_modal.h"
#include "src/screens/wizard/frame/save_failure.h"

namespace mg::ui {
namespace {

// What the screen shows: the library store's entries and failures, the wizard's last save
// failure, the new-character dialog while it is open, and the two header buttons' handlers.
struct HomeView {
  const LibraryState& library;
  const std::string& save_failure;
  const SharedGameData& catalogue;
  std::optional<NewCharacterModalProps> modal;
  std::function<void()> on_import;
  std::function<void()> on_new;
};

// The library: a listing that could not be read is told in place of the empty state.
Children library_entries(const LibraryState& library, const SharedGameData& catalogue) {
  Children entries;
  entries.reserve(library.summaries.size() + 1);
  if (!library.listing_error.empty()) {
    entries.push_back(alert_line("library-error", library.listing_error));
  } else if (library.summaries.empty()) {
    entries.push_back(h("p", {class_name("empty-state")}, "No characters yet. Create one."));
  }
  for (const SharedSummary& summary : library.summaries) {
    std::string id = format_uuid(summary->id);
    const auto error = library.card_errors.find(id);
    entries.push_back(memo(
        CharacterCard,
        CharacterCardProps{
            summary, error == library.card_errors.end() ? std::string() : error->second, catalogue},
        std::move(id)));
  }
  return entries;
}

// While the dialog is open, everything behind it is out of reach of keyboard and pointer.
std::vector<Prop> behind_dialog(std::string class_text, bool dialog_open) {
  std::vector<Prop> props{class_name(std::move(class_text))};
  if (dialog_open) props.push_back(attr("inert", ""));
  return props;
}

VNode home_view(const HomeView& view) {
  const bool dialog_open = view.modal.has_value();
  return h(
      "div", {class_name("home-screen")},
      {h("header", behind_dialog("home-header", dialog_open),
         {h("h1", {class_name("app-title")}, "MARROWGATE"),
          h("div", {class_name("header-actions")},
            {h("button", {class_name("btn-secondary"), on_click(view.on_import)}, "Import"),
             h("button", {class_name("btn-primary"), on_click(view.on_new)}, "New Character")})}),
       view.library.import_error.empty() ? empty() : action_error(view.library.import_error),
       // The save sent on leaving the wizard can fail after this screen is shown.
       view.save_failure.empty() ? empty() : action_error(view.save_failure),
       h("main", behind_dialog("character-library", dialog_open),
         library_entries(view.library, view.catalogue)),
       dialog_open ? component(NewCharacterModal, *view.modal) : empty()});
}

}  // namespace

VNode HomeScreen() {
  const auto library = use_store(library_store());
  const auto save_failure = use_store(save_failure_store());
  const SharedGameData catalogue = use_game_data();
  const auto show_modal = use_state(false);
  // Listed once per visit: the screen is created anew every time it is shown.
  use_mount_effect([] {
    clear_home_failures();
    list_library();
  });
  const auto set_show = show_modal.set;
  const auto close = use_callback<void()>([set_show] { set_show(false); }, set_show);
  const auto create = use_callback<void(CharacterState)>(
      [set_show](CharacterState character) {
        save_new_character(character, [set_show] { set_show(false); });
      },
      set_show);
  std::optional<NewCharacterModalProps> modal;
  if (show_modal.value) modal = NewCharacterModalProps{close, create, library->create_error};
  return home_view({
      .library = *library,
      .save_failure = *save_failure,
      .catalogue = catalogue,
      .modal = std::move(modal),
      .on_import = [] { import_character(); },
      .on_new =
          [set_show] {
            library_store().set_create_error("");
            set_show(true);
          },
  });
}

}  // namespace mg::ui
