// Switching the shown component by a store: the old one is destroyed with its state and its
// clean-ups run; the same component kept across renders keeps its state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/hooks.h"
#include "framework/renderer.h"
#include "framework/store.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

// The store's value: page 0 shows page_view as "home", and any other page shows other_view as
// "wizard". Equality is defaulted, so two Screens compare by page alone.
struct Screen {
  int page = 0;
  bool operator==(const Screen&) const = default;
};

// One static store is shared by every test in the file. SetUp puts back a default Screen before
// each first render, so a page left set by one test does not carry into the next.
Store<Screen>& screen_store() {
  static Store<Screen> store;
  return store;
}
// A static log of mount and clean-up events shared by all components here. SetUp clears it, so
// each test's expected list starts with the "mount home" of its own first render.
std::vector<std::string>& journal() {
  static std::vector<std::string> entries;
  return entries;
}

struct PageProps {
  std::string name;
  bool operator==(const PageProps&) const = default;
};

// Each mounted instance keeps its own click count. The mount effect logs "mount <name>" once, and
// the clean-up it returns logs "clean <name>". The name is copied into a local so the lambdas hold
// their own string rather than a reference into props.
VNode page_view(const PageProps& props) {
  auto [clicks, set_clicks] = use_state(0);
  const std::string name = props.name;
  use_mount_effect([name] {
    journal().push_back("mount " + name);
    return [name] { journal().push_back("clean " + name); };
  });
  // The handler captures this render's count and setter, so a click sets the count to clicks + 1.
  // For example, from 0 the label becomes "home 1".
  return h("button",
           {id("page"), on_click([set = set_clicks, clicks = clicks] { set(clicks + 1); })},
           props.name + " " + std::to_string(clicks));
}

// Renders exactly what page_view renders, but through a different function, so the switcher hands
// the renderer another component when it moves between page 0 and the wizard.
VNode other_view(const PageProps& props) { return page_view(props); }

VNode switcher() {
  auto screen = use_store(screen_store());
  if (screen->page == 0) return component(page_view, PageProps{"home"});
  // Pages 1 and 2 share one component: a step change keeps it.
  return component(other_view, PageProps{"wizard"});
}

class Switch : public testing::Test {
 protected:
  void SetUp() override {
    screen_store().replace(Screen{});
    journal().clear();
    // Page 0 is in the store, so this mounts home and logs "mount home" before any test body runs.
    renderer.render(dom.body(), component(switcher));
  }
  MemoryDom dom;
  Renderer renderer{dom};
};

// Traced: a click gives "home 1". Page 1 mounts a fresh wizard at 0. Back on page 0, the label
// reads "home 0", not "home 1", so the first home's state did not survive its removal.
TEST_F(Switch, DestroysTheOldScreensStateAndRunsItsCleanUps) {
  dom.click(dom.by_id("page"));
  EXPECT_EQ(dom.text_content(dom.by_id("page")), "home 1");

  screen_store().update([](Screen& s) { s.page = 1; });
  EXPECT_EQ(dom.text_content(dom.by_id("page")), "wizard 0");
  screen_store().update([](Screen& s) { s.page = 0; });
  EXPECT_EQ(dom.text_content(dom.by_id("page")), "home 0");
  EXPECT_EQ(journal(), (std::vector<std::string>{"mount home", "clean home", "mount wizard",
                                                 "clean wizard", "mount home"}));
}

// Pages 1 and 2 both give other_view with equal props. The count set by the click on page 1 is
// still 1 on page 2, and the log holds no "clean wizard".
TEST_F(Switch, KeepsTheSameComponentAndItsStateAcrossASwitchInside) {
  screen_store().update([](Screen& s) { s.page = 1; });
  dom.click(dom.by_id("page"));
  screen_store().update([](Screen& s) { s.page = 2; });
  EXPECT_EQ(dom.text_content(dom.by_id("page")), "wizard 1");
  EXPECT_EQ(journal(), (std::vector<std::string>{"mount home", "clean home", "mount wizard"}));
}

TEST_F(Switch, UnmountingTheWholeTreeRunsEveryCleanUp) {
  // Unmounting runs home's clean-up and empties the body. The later store update changes nothing
  // in the document, which shows the switcher's subscription ended with the tree.
  renderer.unmount();
  EXPECT_EQ(journal(), (std::vector<std::string>{"mount home", "clean home"}));
  EXPECT_EQ(dom.html(), "<body></body>");
  screen_store().update([](Screen& s) { s.page = 1; });  // nobody listens any more
  EXPECT_EQ(dom.html(), "<body></body>");
}

}  // namespace
}  // namespace mg::ui
