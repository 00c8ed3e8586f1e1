// Starts the program on a virtual display, checks its window and the page inside it, and closes
// it as a user would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <thread>
#include <utility>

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
  auto started = start_inspected();
  ASSERT_TRUE(started.has_value());
  ChildProcess& app = started->app;
  auto x = XDisplay::open(xvfb_->display());
  ASSERT_TRUE(x.ok()) << x.error();

  const std::optional<TopLevelWindow> window = wait_for_main_window(*x, kStepBound);
  ASSERT_TRUE(window.has_value()) << read_text_file(dir_ / "stderr.txt");

  auto inspector = Inspector::connect(started->port, kStepBound);
  ASSERT_TRUE(inspector.ok()) << inspector.error();
  EXPECT_TRUE(wait_for_start_page(**inspector, kStepBound));

  auto content = (*inspector)->evaluate(kModuleContent, kStepBound);
  ASSERT_TRUE(content.ok()) << content.error();
  EXPECT_FALSE(content->empty()) << content->dump();

  auto frame = (*inspector)->evaluate(kFrameMounted, kStepBound);
  ASSERT_TRUE(frame.ok()) << frame.error();
  EXPECT_EQ(*frame,
            (nlohmann::json{{"body", nlohmann::json::array({"DIV#app-wrap"})}, {"error", ""}}));

  auto calls = (*inspector)->evaluate(kHostCalls, kStepBound);
  ASSERT_TRUE(calls.ok()) << calls.error();
  const nlohmann::json summary = {{"id", "a1"},          {"name", "Ash"},       {"metatype", "Elf"},
                                  {"archetype", "Face"}, {"last_modified", ""}, {"file_path", ""}};
  EXPECT_EQ(*calls, (nlohmann::json{{"before", {{"value", nlohmann::json::array()}}},
                                    {"saved", {{"value", nullptr}}},
                                    {"after", {{"value", nlohmann::json::array({summary})}}},
                                    {"unknown", "string"}}));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "data"));

  auto second = (*inspector)->evaluate(kSecondStart, kStepBound);
  ASSERT_TRUE(second.ok()) << second.error();
  EXPECT_EQ(*second, (nlohmann::json{{"same", true}, {"added", 0}}));

  x->request_close(window->id);
  EXPECT_EQ(app.wait_for_exit(kStepBound), 0) << read_text_file(dir_ / "stderr.txt");
}

// The page's library calls as a hurried page sends them, none waiting for the one before: a
// burst of 2,000, then a save and a delete of one id together (100 rounds), 100 saves of one
// id with growing content, and a listing right after a save. Answers what the page saw.
constexpr const char* kLibraryBurst = R"js((async () => {
  const invoke = window.marrowgate.invoke;
  const settle = p => p.then(() => true, () => false);
  const summary = (id, name) => ({ id, name, metatype: 'Elf', archetype: 'Face',
                                   last_modified: '', file_path: '' });
  const save = (id, character, name = 'Ash') =>
      invoke('save_character', { character, summary: summary(id, name) });
  const burst = [];
  for (let i = 0; i < 2000; i++) {
    // Fifty ids saved again and again keep the index small.
    burst.push(i % 2 ? save('b' + (i % 100), { i }) : invoke('list_characters', null));
  }
  const answered = (await Promise.all(burst.map(settle))).filter(Boolean).length;
  let disagreements = 0;
  for (let round = 0; round < 100; round++) {
    const saved_last = round % 2 === 1;
    const pair = saved_last ? [invoke('delete_character', { id: 'x' }), save('x', { round })]
                            : [save('x', { round }), invoke('delete_character', { id: 'x' })];
    // A delete sent before the save finds nothing to delete and answers null; only the order
    // counts.
    await Promise.all(pair.map(settle));
    const listed = (await invoke('list_characters', null)).some(entry => entry.id === 'x');
    if (listed !== saved_last) disagreements++;
  }
  await invoke('delete_character', { id: 'x' });
  const saves = [];
  let text = '';
  for (let i = 0; i < 100; i++) {
    text += 'growing ';
    saves.push(save('y', { text }, 'name ' + i));
  }
  await Promise.all(saves);
  const saved_z = save('z', { z: 1 });
  const listing = invoke('list_characters', null);
  const holds_z = (await listing).some(entry => entry.id === 'z');
  await saved_z;
  return { answered, disagreements, holds_z, last: text };
})())js";

// Every page fits from 1024 x 600 up (the browser layout tests check each page there); the
// window asks the window manager never to make it smaller.
TEST_F(WindowTest, AsksNeverToBeMadeSmallerThanEveryPageFits) {
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  EXPECT_EQ(running->x.smallest_size(running->window.id), std::optional(std::pair(1024, 600)));
  running->x.request_close(running->window.id);
  EXPECT_EQ(running->app.wait_for_exit(kStepBound), 0) << read_text_file(dir_ / "stderr.txt");
}

TEST_F(WindowTest, LibraryCallsSentTogetherTakeEffectInTheOrderSent) {
  auto started = start_inspected();
  ASSERT_TRUE(started.has_value());
  ChildProcess& app = started->app;
  auto inspector = Inspector::connect(started->port, kStepBound);
  ASSERT_TRUE(inspector.ok()) << inspector.error();
  ASSERT_TRUE(wait_for_start_page(**inspector, kStepBound));

  auto seen = (*inspector)->evaluate(kLibraryBurst, 120s);
  ASSERT_TRUE(seen.ok()) << seen.error() << read_text_file(dir_ / "stderr.txt");
  EXPECT_EQ(seen->at("answered"), 2000);
  EXPECT_EQ(seen->at("disagreements"), 0);
  EXPECT_EQ(seen->at("holds_z"), true);
  EXPECT_TRUE(app.running());

  // On disk: the index and the character files agree, and the last save of "y" won.
  std::filesystem::path index;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_ / "data")) {
    if (entry.path().filename() == "library.json") index = entry.path();
  }
  ASSERT_FALSE(index.empty());
  const auto characters = index.parent_path() / "characters";
  std::set<std::string> indexed;
  for (const auto& entry : nlohmann::json::parse(read_text_file(index))) {
    indexed.insert(entry.at("id").get<std::string>());
  }
  std::set<std::string> stored;
  for (const auto& file : std::filesystem::directory_iterator(characters)) {
    stored.insert(file.path().stem().string());
  }
  EXPECT_EQ(indexed, stored);
  EXPECT_EQ(indexed.size(), 52u);
  EXPECT_EQ(indexed.count("x"), 0u);
  EXPECT_EQ(nlohmann::json::parse(read_text_file(characters / "y.mgchar")),
            (nlohmann::json{{"text", seen->at("last")}}));
}

}  // namespace
}  // namespace mg::test
