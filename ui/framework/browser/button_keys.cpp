#include "framework/browser/button_keys.h"

namespace mg::ui::browser {
namespace {

// A held key repeats its keydown: one press, one click.
constexpr const char* kListenerSource = R"js(
  root.addEventListener('keydown', (event) => {
    const target = event.target;
    if (event.repeat || (event.key !== 'Enter' && event.key !== ' ')) return;
    if (!(target instanceof HTMLElement) || target instanceof HTMLButtonElement) return;
    if (target.getAttribute('role') !== 'button' ||
        target.getAttribute('aria-disabled') === 'true') return;
    event.preventDefault();
    target.click();
  });
)js";

}  // namespace

void press_role_buttons_by_key(const emscripten::val& root) {
  emscripten::val::global("Function")
      .new_(emscripten::val("root"), emscripten::val(kListenerSource))(root);
}

}  // namespace mg::ui::browser
