/*
 * Sets up the page facilities, panic reporter, DOM and renderer as function statics, then runs the
 * start sequence in one entry.
 */
#include "src/page_start/page_start.h"

#include "framework/browser/browser_dom.h"
#include "framework/browser/browser_page.h"
#include "framework/component.h"
#include "framework/panic.h"
#include "framework/renderer.h"
#include "src/app/app.h"
#include "src/app/panic_reporter.h"
#include "src/loader/game_data_ahead.h"
#include "src/page_start/sweep_focus.h"
#include "src/page_start/window_closing.h"

namespace mg::ui {

void start_page() {
  static BrowserPage facilities;
  set_page(facilities);
  install_panic_reporter(facilities);
  static BrowserDom dom;
  static Renderer renderer(dom);
  run_entry("main", [] {
    // The catalogue's requests travel while the first frame is built.
    load_game_data_ahead(facilities);
    renderer.render(dom.body(), component(Root));
    listen_for_window_closing();
    hold_sweep_without_focus();
  });
}

}  // namespace mg::ui
