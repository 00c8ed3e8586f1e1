#include "src/page_start/page_start.h"

#include "framework/browser/browser_dom.h"
#include "framework/browser/browser_page.h"
#include "framework/component.h"
#include "framework/panic.h"
#include "framework/renderer.h"
#include "src/app/app.h"
#include "src/app/panic_reporter.h"
#include "src/page_start/window_closing.h"

namespace mg::ui {

void start_page() {
  static BrowserPage facilities;
  set_page(facilities);
  install_panic_reporter(facilities);
  static BrowserDom dom;
  static Renderer renderer(dom);
  run_entry("main", [] {
    renderer.render(dom.body(), component(Root));
    listen_for_window_closing();
  });
}

}  // namespace mg::ui
