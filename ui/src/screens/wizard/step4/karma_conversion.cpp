/*
 * Renders the karma-to-nuyen row from the record's karma budget. Its spinners call the store's
 * increase and decrease operations, and the figure beside them is the converted karma times 2,000.
 */
#include "src/screens/wizard/step4/karma_conversion.h"

#include <cstdint>
#include <string>

#include "src/screens/wizard/elements/step_elements.h"

namespace mg::ui {
namespace {

constexpr std::int64_t kNuyenPerKarma = 2000;

}  // namespace

VNode karma_conversion_row(const KarmaBudget& karma, CharacterStore& store) {
  // In 64 bits: a document may carry more converted karma than 32-bit nuyen can hold.
  const std::int64_t nuyen = kNuyenPerKarma * karma.karma_to_nuyen;
  // With 5 karma converted the cap span reads "10000 ¥ (2,000¥/karma)"; "+" is never disabled
  // here.
  return h("div", {class_name("attr-row")},
           {
               h("span", {class_name("attr-name")}, "Convert karma"),
               spinner_value(std::to_string(karma.karma_to_nuyen)),
               spinner_button("-", karma.karma_to_nuyen <= 0,
                              [&store] { store.decrease_karma_to_nuyen(); }),
               spinner_button("+", false, [&store] { store.increase_karma_to_nuyen(); }),
               h("span", {class_name("attr-cap")},
                 std::to_string(nuyen) + " \u00a5 (2,000\u00a5/karma)"),
           });
}

}  // namespace mg::ui
