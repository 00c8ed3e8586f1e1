/*
 * Gathers the karma figures of the selected qualities from the budget functions and renders them
 * as the summary grid and the advisory warnings. quality_karma runs first; karma_summary and
 * karma_warnings read only the QualityKarma it returns.
 */
#include "src/screens/wizard/step3/quality_karma.h"

#include <string>

#include "src/record/budget.h"
#include "src/rules/validation.h"

namespace mg::ui {
namespace {

// Non-negative values get an explicit plus and negatives keep to_string's minus: 0 gives "+0", 7
// "+7", -3 "-3".
std::string signed_number(std::int32_t value) {
  return (value >= 0 ? "+" : "") + std::to_string(value);
}

}  // namespace

QualityKarma quality_karma(const std::vector<QualitySelection>& selections,
                           const QualityListData& catalogue) {
  // Fields go in QualityKarma order: positive, negative, net, then the raw selection count.
  return {karma_spent_on_positive(selections, catalogue),
          karma_gained_from_negative(selections, catalogue), net_karma_bonus(selections, catalogue),
          selections.size()};
}

VNode karma_summary(const QualityKarma& karma) {
  // Positive and negative get fixed signs while net goes through signed_number, e.g. positive 10
  // and negative 15 show "-10", "+15" and "+5 karma".
  return h("div", {class_name("karma-summary")},
           {h("span", {}, "Positive qualities:"),
            h("span", {class_name("quality-cost positive")},
              "-" + std::to_string(karma.positive) + " karma"),
            h("span", {}, "Negative qualities:"),
            h("span", {class_name("quality-cost negative")},
              "+" + std::to_string(karma.negative) + " karma"),
            h("span", {}, "Net:"), h("span", {}, signed_number(karma.net) + " karma"),
            h("span", {}, "Total qualities:"), h("span", {}, std::to_string(karma.count) + "/6")});
}

Children karma_warnings(const QualityKarma& karma) {
  Children warnings;
  // Both tests are strict, so a net exactly at kNetKarmaLimit or a count exactly at kQualityLimit
  // raises nothing; when both apply, the net warning comes first.
  if (karma.net > kNetKarmaLimit) {
    warnings.push_back(h("div", {class_name("advisory-warning")},
                         "Net karma bonus (" + std::to_string(karma.net) +
                             ") exceeds the 20 karma advisory limit."));
  }
  if (karma.count > kQualityLimit) {
    warnings.push_back(h("div", {class_name("advisory-warning")},
                         "Too many qualities (" + std::to_string(karma.count) + "/6 max)."));
  }
  return warnings;
}

}  // namespace mg::ui
