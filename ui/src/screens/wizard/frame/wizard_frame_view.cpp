#include "src/screens/wizard/frame/wizard_frame_view.h"

#include <string>
#include <utility>

#include "framework/component.h"
#include "framework/context.h"
#include "src/screens/elements/action_error.h"
#include "src/screens/wizard/frame/wizard_steps.h"

namespace mg::ui {
namespace {

using GoTo = Callback<void(WizardStep)>;

// One stepper entry, marked by its position against the current step; only other entries move.
// Every entry is a button in the tab order, which Enter and Space press as they do any button.
VNode stepper_entry(WizardStep entry, WizardStep current, const GoTo& go_to) {
  const bool is_current = entry == current;
  const bool earlier = step_index(entry) < step_index(current);
  const char* entry_classes =
      is_current ? "stepper-step active" : (earlier ? "stepper-step completed" : "stepper-step");
  const char* indicator_classes =
      is_current ? "step-indicator step-indicator--active"
                 : (earlier ? "step-indicator step-indicator--done" : "step-indicator");
  const char* indicator_text = is_current ? ">" : (earlier ? "*" : "");
  return h(
      "div",
      {class_name(entry_classes), attr("role", "button"), attr("tabindex", "0"),
       attr("aria-current", is_current ? "step" : "false"), on_click([entry, is_current, go_to] {
         if (!is_current) go_to(entry);
       })},
      {h("span", {class_name(indicator_classes)}, indicator_text),
       h("span", {class_name("step-label")}, step_label(entry))});
}

struct Stepper {
  WizardStep current;
  GoTo go_to;
  bool operator==(const Stepper&) const = default;
};

VNode StepperView(const Stepper& stepper) {
  Children entries;
  for (const WizardStepRow& row : wizard_steps()) {
    entries.push_back(stepper_entry(row.step, stepper.current, stepper.go_to));
  }
  return h("div", {class_name("stepper")}, std::move(entries));
}

// The stepper is rendered again only when the step changes, not while the name is typed.
VNode rail(const WizardFrameView& frame) {
  return h(
      "nav", {class_name("wizard-rail")},
      {h("div", {class_name("rail-title")}, "MARROWGATE"),
       h("div", {class_name("rail-dossier")}, "Dossier: " + dossier_name(frame.character_name)),
       memo(StepperView, Stepper{frame.current, frame.go_to}),
       // Between the stepper, which gives up the room, and the button held at the bottom: the
       // line coming and going moves neither.
       frame.save_error.empty() ? empty() : action_error(frame.save_error),
       h("button", {class_name("btn-secondary rail-library-btn"), on_click([go_to = frame.go_to] {
                      go_to(WizardStep::Home);
                    })},
         "Back to Library")});
}

struct Footer {
  WizardStep current;
  Findings blocking;  // the current step's
  GoTo go_to;
  GoTo go_on;
  bool operator==(const Footer&) const = default;
};

// Each step's Back and Next are buttons of their own: the later clicks of a double click reach
// only the button its first click hit (see the page's bridge), not the next step's in its place.
Prop step_button_key(const char* name, WizardStep step) {
  return key(std::string(name) + std::to_string(step_index(step)));
}

VNode footer_back(const Footer& frame) {
  const auto previous = prev_step(frame.current);
  if (!previous) return h("div", {class_name("footer-back")});
  return h("div", {class_name("footer-back")},
           {h("button",
              {class_name("btn-secondary"), step_button_key("back", frame.current),
               on_click([go_to = frame.go_to, to = *previous] { go_to(to); })},
              "Back")});
}

VNode footer_next(const Footer& frame) {
  const bool advance = frame.blocking.empty();
  Children children;
  if (!advance) {
    Children items;
    for (const ValidationIssue& issue : frame.blocking) {
      items.push_back(h("li", {class_name("block-issue")}, issue.message));
    }
    children.push_back(h("ul", {class_name("block-issues")}, std::move(items)));
  }
  if (const auto next = next_step(frame.current)) {
    children.push_back(h("button",
                         {class_name("btn-primary"), step_button_key("next", frame.current),
                          disabled(!advance), on_click([go_on = frame.go_on, to = *next, advance] {
                            if (advance) go_on(to);
                          })},
                         "Next"));
  }
  return h("div", {class_name("footer-next")}, std::move(children));
}

VNode FooterView(const Footer& footer) {
  return h("footer", {class_name("wizard-footer")}, {footer_back(footer), footer_next(footer)});
}

}  // namespace

std::string dossier_name(std::string_view character_name) {
  return character_name.empty() ? "Unnamed" : std::string(character_name);
}

Findings blocking_findings(const Findings& findings, WizardStep step) {
  Findings blocking;
  for (const ValidationIssue& issue : findings) {
    if (issue.severity == Severity::Block && issue.step == step) blocking.push_back(issue);
  }
  return blocking;
}

// The scrolling area is keyed by its step: each step gets an area of its own, so it opens at its
// top rather than at the scroll position of the step before.
VNode wizard_frame_view(WizardFrameView frame) {
  VNode content = h("div",
                    {class_name("wizard-content"), attr("role", "main"),
                     key(std::to_string(step_index(frame.current)))},
                    {provide(findings_context(), frame.findings, {std::move(frame.page)})});
  VNode footer =
      memo(FooterView, Footer{frame.current, blocking_findings(frame.findings, frame.current),
                              frame.go_to, frame.go_on});
  return h("div", {class_name("wizard-layout")},
           {rail(frame),
            h("div", {class_name("wizard-main")}, {std::move(content), std::move(footer)})});
}

}  // namespace mg::ui
