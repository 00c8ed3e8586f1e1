#pragma once
// Page start in the browser: install the page facilities and the panic reporter, then empty the
// body and mount the root frame, and listen for the window's closing. What it creates lives
// for the page's lifetime.

namespace mg::ui {

void start_page();

}  // namespace mg::ui
