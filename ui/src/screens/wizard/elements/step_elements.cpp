/*
 * Builds the shared step-page elements as plain nodes. A page calls step_frame with its title and
 * a body, and places the advisory banner, dividers, spinners, remove buttons and budget bars
 * inside it. None of these functions keeps state.
 */
#include "src/screens/wizard/elements/step_elements.h"

#include <utility>

#include "src/record/white_space.h"

namespace mg::ui {

VNode step_frame(std::string title, ListOf<VNode> body) {
  Children children;
  // One slot more than the body, for the heading.
  children.reserve(body.items.size() + 1);
  children.push_back(h("h2", {}, title));
  // Moved, so the body's nodes end up after the h2 in their given order.
  for (VNode& child : body.items) children.push_back(std::move(child));
  return h("div", {class_name("step-content")}, std::move(children));
}

VNode advisory_banner(const Findings& findings, WizardStep step) {
  Children items;
  for (const ValidationIssue& finding : findings) {
    // Findings of any other severity, or of another step, are skipped.
    if (finding.severity == Severity::Advisory && finding.step == step) {
      items.push_back(h("div", {class_name("advisory-item")}, finding.message));
    }
  }
  // With no matches there is no banner at all, so no empty status region is announced or focused.
  if (items.empty()) return empty();
  // Told as they change; and focusable, as the band it stands in scrolls the findings that do not
  // fit.
  return h("div", {class_name("advisory-banner"), attr("role", "status"), attr("tabindex", "0")},
           std::move(items));
}

VNode section_divider(std::string title) {
  return h("div", {class_name("section-divider")}, {h("span", {}, title)});
}

VNode spinner_button(std::string text, std::string name, bool at_bound,
                     std::function<void()> apply) {
  std::vector<Prop> props{class_name("attr-btn"), attr("aria-label", std::move(name)),
                          disabled(at_bound)};
  // At the bound no click handler is attached, so the disabled button cannot run `apply`.
  if (!at_bound) props.push_back(on_click(std::move(apply)));
  return h("button", std::move(props), text);
}

std::string row_name(std::string_view given, std::string fallback) {
  // Blank as is_blank judges it, e.g. "  " gives the fallback. Any other text is kept untrimmed.
  return is_blank(given) ? fallback : std::string(given);
}

VNode spinner_value(std::string text) { return h("span", {class_name("attr-value")}, text); }

VNode remove_button(std::function<void()> remove) {
  return h("button", {class_name("attr-btn btn-remove"), on_click(std::move(remove))}, "Remove");
}

VNode budget_bar(BudgetKind kind, bool over, ListOf<VNode> spans) {
  const bool karma = kind == BudgetKind::Karma;
  std::string classes = karma ? "karma-bar" : "nuyen-bar";
  // E.g. an overspent money budget gets "nuyen-bar nuyen-over".
  if (over) classes += karma ? " karma-over" : " nuyen-over";
  return h("div", {class_name(std::move(classes))}, std::move(spans));
}

VNode budget_label(std::string text) { return h("span", {}, text); }

VNode budget_figure(BudgetKind kind, std::string text) {
  return h("span", {class_name(kind == BudgetKind::Karma ? "karma-remaining" : "nuyen-remaining")},
           text);
}

}  // namespace mg::ui
