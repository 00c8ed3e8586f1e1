/*
 * Returns constant script text that creates `focusKeeper` from an immediately called function,
 * whose `hold` and `restore` share a selector for focusable controls and a usability test
 * (enabled, tabIndex at least zero, rendered). `hold` records the focused element and its
 * ancestors up to the body. `restore` acts only when the focus stayed on that element or fell to
 * nothing or the body, and the element was removed or disabled; it then searches outward from the
 * nearest still-connected recorded node for a usable control.
 */
#include "framework/browser/focus_keeper.h"

namespace mg::ui::browser {

const char* focus_keeper_source() {
  // The first scope searched is `place` itself, and every control below it counts as following it,
  // so the first usable one there wins. Only further out does the choice between after and before
  // matter, falling back to the last control found.
  return R"js(
  const focusKeeper = (() => {
    const controls = 'button, input, select, textarea, a[href], [tabindex]';
    const usable = (c) => !c.disabled && c.tabIndex >= 0 && c.getClientRects().length > 0;
    return {
      // The focused element and its ancestors, innermost first; null when nothing is focused.
      hold() {
        const active = document.activeElement;
        if (active === null || active === document.body) return null;
        const held = [];
        for (let node = active; node !== null && node !== document.body; node = node.parentElement) {
          held.push(node);
        }
        return held;
      },
      restore(held) {
        if (held === null) return;
        const lost = held[0];
        const now = document.activeElement;
        if (now !== lost && now !== null && now !== document.body) return;
        if (lost.isConnected && !lost.disabled) return;
        // Where the control was: itself when it is only disabled, else its nearest ancestor
        // still shown.
        const place = held.find((node) => node.isConnected) ?? document.body;
        for (let scope = place; scope !== null; scope = scope.parentElement) {
          const found = [...scope.querySelectorAll(controls)].filter((c) => c !== lost && usable(c));
          if (found.length === 0) continue;
          const after = found.find(
              (c) => place.compareDocumentPosition(c) & Node.DOCUMENT_POSITION_FOLLOWING);
          (after ?? found[found.length - 1]).focus();
          return;
        }
      },
    };
  })();
)js";
}

}  // namespace mg::ui::browser
