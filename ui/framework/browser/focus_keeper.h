#pragma once
// The page side of keeping the keyboard focus through a render: a render that disables or
// removes the focused control would leave the focus on the page body, where the next Tab starts
// over from the top and keys reach nothing.

namespace mg::ui::browser {

// Script text that declares `focusKeeper`, whose `hold()` is called before a batch of document
// operations and whose `restore(held)` after it. When the batch disabled or removed the focused
// control and nothing else took the focus, the focus moves to the nearest usable control around
// where it was: first within its own row or group, then further out; after it in the page where
// there is one (the next entry of a list, the first control of a page shown in its place). With
// none after it, a disabled control hands the focus to its neighbour before it (the "-" beside a
// "+" at its bound), and a part that went to its container's first control (a closed dialog's to
// the screen's first): never to a control that happens to stand last, such as a Delete.
const char* focus_keeper_source();

}  // namespace mg::ui::browser
