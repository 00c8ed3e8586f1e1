// The page module of the browser benchmarks: the benchmark application (bench_app.h) rendered by
// the framework into the real DOM. The script drives it through the entries below; the reference
// page (reference_page.mjs) renders the same markup.

#include <emscripten/bind.h>

#include "bench_app.h"
#include "framework/browser/browser_dom.h"
#include "framework/component.h"
#include "framework/renderer.h"

EMSCRIPTEN_BINDINGS(marrowgate_bench) {
  using namespace mg::ui::bench;
  emscripten::function("changeRow", &change_row);
  emscripten::function("createRows", &create_rows);
  emscripten::function("updateEveryTenth", &update_every_tenth);
  emscripten::function("swapRows", &swap_rows);
  emscripten::function("removeRow", &remove_row);
  emscripten::function("clearRows", &clear_rows);
}

int main() {
  static mg::ui::BrowserDom dom;
  static mg::ui::Renderer renderer(dom);
  renderer.render(dom.body(), mg::ui::component(mg::ui::bench::bench_app));
}
