// The page module's entry: installs the panic reporter, then empties the body and mounts the
// root frame into it. The renderer and the page facilities live for the page's lifetime.

#include "framework/browser/browser_dom.h"
#include "framework/browser/browser_page.h"
#include "framework/component.h"
#include "framework/panic.h"
#include "framework/renderer.h"
#include "src/app/app.h"
#include "src/app/panic_reporter.h"

int main() {
  using namespace mg::ui;
  static BrowserPage facilities;
  set_page(facilities);
  install_panic_reporter(facilities);
  static BrowserDom dom;
  static Renderer renderer(dom);
  run_entry("main", [] { renderer.render(dom.body(), component(Root)); });
}
