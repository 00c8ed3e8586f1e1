#pragma once
// The elements every step page of the wizard is built from. A page gives only its own texts,
// bounds and store operations.

#include <functional>
#include <string>

#include "framework/vnode.h"
#include "src/screens/wizard/elements/findings.h"
#include "src/ui_state/ui_state.h"

namespace mg::ui {

// The page's root: div.step-content whose first child is an h2 with the title, then `body`.
VNode step_frame(std::string title, ListOf<VNode> body);

// The advisory findings of `step`, in list order, as div.advisory-banner with one
// div.advisory-item each, a status region in the tab order; nothing at all when there are none.
// It goes right after the title.
VNode advisory_banner(const Findings& findings, WizardStep step);

// div.section-divider holding one span with the section's title in capitals.
VNode section_divider(std::string title);

// One button of a spinner: button.attr-btn with `text`, which a sign alone cannot say, and `name`
// as its accessible name (what it changes in which row, e.g. "Raise Charisma"). At its bound it
// carries `disabled` and does nothing; otherwise a click applies `apply`.
VNode spinner_button(std::string text, std::string name, bool at_bound,
                     std::function<void()> apply);
// What a row is called in its controls' accessible names: the text the user gave it, or
// `fallback` while that is blank.
std::string row_name(std::string_view given, std::string fallback);

// The spinner's current value: span.attr-value.
VNode spinner_value(std::string text);

// button.attr-btn.btn-remove with the text "Remove"; a click applies `remove`.
VNode remove_button(std::function<void()> remove);

// Budget bars: karma (or points) and money.
enum class BudgetKind { Karma, Nuyen };

// A div of class "karma-bar" or "nuyen-bar", with " karma-over" or " nuyen-over" appended while
// `over`; its children are the page's label and figure spans in the page's order.
VNode budget_bar(BudgetKind kind, bool over, ListOf<VNode> spans);
// A label span of a budget bar: a span without class.
VNode budget_label(std::string text);
// The figure span of a budget bar: span.karma-remaining or span.nuyen-remaining.
VNode budget_figure(BudgetKind kind, std::string text);

}  // namespace mg::ui
