// Starts the program on a virtual display, checks its window and the page inside it, and closes
// it as a user would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "app_window_test.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;

// Resolves once the module has put something of its own into the body, which holds nothing but
// the inline script (and the parser's white space) until then; answers the names of those nodes.
constexpr const char* kModuleContent = R"js(new Promise(resolve => {
  const own = () => [...document.body.childNodes].filter(n => n.nodeName !== 'SCRIPT' &&
      (n.nodeType === Node.ELEMENT_NODE || n.textContent.trim() !== ''));
  const report = () => resolve(own().map(n => n.nodeName));
  if (own().length > 0) return report();
  new MutationObserver((_, observer) => {
    if (own().length > 0) { observer.disconnect(); report(); }
  }).observe(document.body, { childList: true, subtree: true });
}))js";

// Resolves once the catalogue has loaded in the real window: the body's nodes and any error line.
constexpr const char* kFrameMounted = R"js(new Promise(resolve => {
  const settled = () => {
    const container = document.querySelector('#app-wrap > .game-container');
    if (!container || container.querySelector('.loading')) return false;
    resolve({ body: [...document.body.childNodes].map(n => n.nodeName + (n.id ? '#' + n.id : '')),
              error: container.querySelector('.error')?.textContent ?? '' });
    return true;
  };
  if (settled()) return;
  new MutationObserver((_, observer) => { if (settled()) observer.disconnect(); })
      .observe(document.body, { childList: true, subtree: true });
}))js";

// Calls the glue's initialiser a second time: it must not start the module again.
constexpr const char* kSecondStart = R"js((async () => {
  const glue = document.querySelector('link[rel=modulepreload]').getAttribute('href');
  const module = document.querySelector('link[rel=preload]').getAttribute('href');
  const before = document.body.childNodes.length;
  const init = (await import(glue)).default;
  const first = await init({ module_or_path: module });
  const second = await init({ module_or_path: module });
  return { same: first === second, added: document.body.childNodes.length - before };
})())js";

// Calls the host from the real page: a save and a listing of the fresh library, and an unknown
// command; answers what each call settled with.
constexpr const char* kHostCalls = R"js((async () => {
  const settle = p => p.then(value => ({ value }), error => ({ error }));
  const summary = { id: 'a1', name: 'Ash', metatype: 'Elf', archetype: 'Face',
                    last_modified: '', file_path: '' };
  const before = await settle(window.marrowgate.invoke('list_characters', null));
  const saved = await settle(window.marrowgate.invoke('save_character',
                                                      { character: { id: 'a1' }, summary }));
  const after = await settle(window.marrowgate.invoke('list_characters', {}));
  const unknown = await settle(window.marrowgate.invoke('List_characters', {}));
  return { before, saved, after, unknown: typeof unknown.error };
})())js";

using WindowTest = AppWindowTest;

TEST_F(WindowTest, ShowsTheBundleRunsTheModuleAndEndsWhenClosed) {
  const int port = free_local_port();
  auto app = start_app(port);
  ASSERT_TRUE(app.ok()) << app.error();
  auto x = XDisplay::open(xvfb_->display());
  ASSERT_TRUE(x.ok()) << x.error();

  const std::optional<TopLevelWindow> window = wait_for_main_window(*x, 60s);
  ASSERT_TRUE(window.has_value()) << read_text_file(dir_ / "stderr.txt");

  auto inspector = Inspector::connect(port, 60s);
  ASSERT_TRUE(inspector.ok()) << inspector.error();
  EXPECT_TRUE(wait_for_start_page(**inspector, 30s));

  auto content = (*inspector)->evaluate(kModuleContent, 30s);
  ASSERT_TRUE(content.ok()) << content.error();
  EXPECT_FALSE(content->empty()) << content->dump();

  auto frame = (*inspector)->evaluate(kFrameMounted, 30s);
  ASSERT_TRUE(frame.ok()) << frame.error();
  EXPECT_EQ(*frame, (nlohmann::json{{"body", nlohmann::json::array({"DIV#app-wrap"})}, {"error", ""}}));

  auto calls = (*inspector)->evaluate(kHostCalls, 30s);
  ASSERT_TRUE(calls.ok()) << calls.error();
  const nlohmann::json summary = {{"id", "a1"},           {"name", "Ash"},
                                  {"metatype", "Elf"},    {"archetype", "Face"},
                                  {"last_modified", ""},  {"file_path", ""}};
  EXPECT_EQ(*calls, (nlohmann::json{{"before", {{"value", nlohmann::json::array()}}},
                                    {"saved", {{"value", nullptr}}},
                                    {"after", {{"value", nlohmann::json::array({summary})}}},
                                    {"unknown", "string"}}));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "data"));

  auto second = (*inspector)->evaluate(kSecondStart, 30s);
  ASSERT_TRUE(second.ok()) << second.error();
  EXPECT_EQ(*second, (nlohmann::json{{"same", true}, {"added", 0}}));

  x->request_close(window->id);
  EXPECT_EQ(app->wait_for_exit(10s), 0) << read_text_file(dir_ / "stderr.txt");
}

}  // namespace
}  // namespace mg::test
