#include "src/page_start/page_start.h"

#include "framework/browser/browser_dom.h"
#include "framework/browser/browser_page.h"
#include "framework/component.h"
#include "framework/panic.h"
#include "framework/renderer.h"
#include "src/app/app.h"
#include "src/app/panic_reporter.h"

namespace mg::ui {

void start_page() {
  static BrowserPage facilities;
  set_page(facilities);
  install_panic_reporter(facilities);
  static BrowserDom dom;
  static Renderer renderer(dom);
  run_entry("main", [] { renderer.render(dom.body(), component(Root)); });
}

}  // namespace mg::ui
