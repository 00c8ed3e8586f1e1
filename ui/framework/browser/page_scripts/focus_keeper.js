// The page side of keeping the keyboard focus through a render: a render that removes the
// focused control would leave the focus on the page body, where the next Tab starts over from
// the top and keys reach nothing.
// Declares `focusKeeper`, at the head of the document interpreter's body; its `hold()` is called before a batch of document
// operations and whose `restore(held)` after it. When the batch disabled or removed the focused
// control and nothing else took the focus, the focus goes on from where it was. A control only
// disabled is left as it is: the browser keeps it as the place where Tab goes on, and the next
// press reaches nothing, as on a native spin button at its bound; moved to the control beside it
// (the "-" beside a "+" at its bound), the next press would undo the last. A control that went
// hands the focus to the nearest usable control around where it was: first within its own row
// or group, then further out; after it in the page where there is one (the next entry of a
// list, the first control of a page shown in its place); with none after it, its container's
// first control (a closed dialog's to the screen's first): never to a control that happens to
// stand last, such as a Delete.
  const focusKeeper = (() => {
    const controls = 'button, input, select, textarea, a[href], [tabindex]';
    // Whether it is shown is asked last and of one candidate at a time: in a list whose entries
    // skip their layout while out of view, the question lays that entry out.
    const usable = (c) => !c.disabled && c.tabIndex >= 0 && c.getClientRects().length > 0;
    // The first usable control of `list` from `from` up to `to` (exclusive).
    const first = (list, from, to, skip) => {
      for (let i = from; i < to; ++i) {
        if (list[i] !== skip && usable(list[i])) return list[i];
      }
      return undefined;
    };
    // The index of the first control of `list` (in document order) that `after` holds for; every
    // control past it holds too.
    const split = (list, after) => {
      let low = 0;
      let high = list.length;
      while (low < high) {
        const middle = (low + high) >> 1;
        if (after(list[middle])) high = middle;
        else low = middle + 1;
      }
      return low;
    };
    const { DOCUMENT_POSITION_FOLLOWING: FOLLOWING, DOCUMENT_POSITION_PRECEDING: PRECEDING } = Node;
    return {
      // The focused element and its ancestors, innermost first, each with the element before it
      // among its siblings; null when nothing is focused.
      hold() {
        const active = document.activeElement;
        if (active === null || active === document.body) return null;
        const held = [];
        for (let node = active; node !== null && node !== document.body; node = node.parentElement) {
          held.push({ node, before: node.previousElementSibling });
        }
        return held;
      },
      restore(held) {
        if (held === null) return;
        const lost = held[0].node;
        const now = document.activeElement;
        if (now !== lost && now !== null && now !== document.body) return;
        if (lost.isConnected) return;
        // In its nearest ancestor still shown, just after what stood before the part that went
        // (whatever took that part's place comes first).
        const at = held.findIndex(({ node }) => node.isConnected);
        const place = at < 0 ? document.body : held[at].node;
        // With no ancestor left but the body, the part that went is the outermost one held.
        const removed = held[(at < 0 ? held.length : at) - 1];
        const mark = removed.before?.parentNode === place ? removed.before : null;
        const after = mark ? (c) => (mark.compareDocumentPosition(c) & FOLLOWING) && !mark.contains(c)
                           : (c) => !(place.compareDocumentPosition(c) & PRECEDING);
        for (let scope = place; scope !== null; scope = scope.parentElement) {
          const found = scope.querySelectorAll(controls);
          const start = split(found, after);
          // With nothing after it (a dialog, the last entry of a list): the scope's first control.
          const next = first(found, start, found.length, lost) ?? first(found, 0, start, lost);
          if (next === undefined) continue;
          // The view stays where it is: the control under the pointer must not move.
          next.focus({ preventScroll: true });
          return;
        }
      },
    };
  })();
