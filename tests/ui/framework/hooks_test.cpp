// State, effects, refs, memoised components and callbacks.

#include "framework/hooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

// Test components report to a probe that the test owns.
struct Probe {
  int renders = 0;
  std::vector<std::string> log;
  // Holds the setter from the component's latest render, so a test can call it from outside any
  // handler; it stays empty until the first render.
  std::optional<Setter<int>> setter;
};

struct ProbeProps {
  Probe* probe;
  int dep = 0;
  bool operator==(const ProbeProps&) const = default;
};

// Each render overwrites probe.setter, so it always belongs to the latest render. The click
// handler copies count, so a click sets the count that render showed plus one.
VNode counter(const ProbeProps& props) {
  ++props.probe->renders;
  auto [count, set_count] = use_state(0);
  props.probe->setter = set_count;
  return h("button", {id("count"), on_click([set = set_count, count = count] { set(count + 1); })},
           std::to_string(count));
}

// Two clicks take the count from 0 to 1 to 2. Setting 2, the value already held, must then leave
// the render count unchanged.
TEST(State, ASetterRendersTheNewValueAndAnEqualValueRendersNothing) {
  MemoryDom dom;
  Renderer renderer(dom);
  Probe probe;
  renderer.render(dom.body(), component(counter, ProbeProps{&probe}));
  dom.click(dom.by_id("count"));
  dom.click(dom.by_id("count"));
  EXPECT_EQ(dom.text_content(dom.by_id("count")), "2");
  const int renders = probe.renders;
  (*probe.setter)(2);
  EXPECT_EQ(probe.renders, renders);
}

// The counter is replaced by a paragraph while the probe still holds its setter. Neither a plain
// set nor an in-place update may render or touch the document.
TEST(State, ASetterAfterUnmountIsHarmless) {
  MemoryDom dom;
  Renderer renderer(dom);
  Probe probe;
  renderer.render(dom.body(), component(counter, ProbeProps{&probe}));
  renderer.render(dom.body(), h("p", {}, "gone"));
  const int renders = probe.renders;
  (*probe.setter)(41);
  probe.setter->update([](int& v) { ++v; });
  EXPECT_EQ(probe.renders, renders);
  EXPECT_EQ(dom.html(), "<body><p>gone</p></body>");
}

// One click reaches three setter calls: the button's own set to 1, then 5 and 6 from the div's
// handler. The test expects one render, showing the last value.
TEST(State, SettersInOneHandlerRenderOnce) {
  MemoryDom dom;
  Renderer renderer(dom);
  Probe probe;
  renderer.render(dom.body(), h("div", {on_click([&] {
                                  (*probe.setter)(5);
                                  (*probe.setter)(6);
                                })},
                                {component(counter, ProbeProps{&probe})}));
  const int renders = probe.renders;
  dom.click(dom.by_id("count"));  // the button's own handler, then the div's two sets
  EXPECT_EQ(probe.renders, renders + 1);
  EXPECT_EQ(dom.text_content(dom.by_id("count")), "6");
}

// The props fields are copied into locals so the effect, its cleanup and the mount effect each
// capture their own values rather than a reference into props.
VNode effect_on_dep(const ProbeProps& props) {
  Probe* probe = props.probe;
  const int dep = props.dep;
  use_effect(
      [probe, dep] {
        probe->log.push_back("run " + std::to_string(dep));
        // The returned lambda is the cleanup. It keeps the dep of its own run, so "clean 1" names
        // the run it undoes even though it runs on the pass with dep 2.
        return [probe, dep] { probe->log.push_back("clean " + std::to_string(dep)); };
      },
      dep);
  use_mount_effect([probe] { probe->log.push_back("mount"); });
  return h("div", {}, std::to_string(dep));
}

// Trace: the first show(1) logs "run 1" then "mount", in registration order. The repeats add
// nothing. show(2) logs "clean 1" and "run 2". Rendering empty() gives "clean 2".
TEST(Effects, RunAgainOnlyWhenADependencyChangesItsValue) {
  MemoryDom dom;
  Renderer renderer(dom);
  Probe probe;
  auto show = [&](int dep) {
    renderer.render(dom.body(), component(effect_on_dep, ProbeProps{&probe, dep}));
  };
  show(1);
  show(1);
  show(1);
  show(2);
  show(2);
  renderer.render(dom.body(), empty());
  EXPECT_EQ(probe.log, (std::vector<std::string>{"run 1", "mount", "clean 1", "run 2", "clean 2"}));
}

TEST(Effects, RunAfterTheDocumentIsPatched) {
  MemoryDom dom;
  Renderer renderer(dom);
  Probe probe;
  // This is static because a member function of a local class cannot use the test's local
  // variables. It is set before the render that reads it.
  static MemoryDom* seen_dom;
  seen_dom = &dom;
  struct Reader {
    static VNode render(const ProbeProps& props) {
      Probe* p = props.probe;
      use_mount_effect([p] { p->log.push_back(seen_dom->text_content(seen_dom->by_id("t"))); });
      return h("p", {id("t")}, "patched");
    }
  };
  renderer.render(dom.body(), component(Reader::render, ProbeProps{&probe}));
  EXPECT_EQ(probe.log, (std::vector<std::string>{"patched"}));
}

// The browser applies a pass only on commit: an effect that focuses or measures an element must
// run after it, on mount and on every later pass.
TEST(Effects, RunAfterThePassIsCommitted) {
  MemoryDom dom;
  Renderer renderer(dom);
  Probe probe;
  static MemoryDom* seen_dom;
  seen_dom = &dom;
  struct Committed {
    static VNode render(const ProbeProps& props) {
      Probe* p = props.probe;
      auto [count, set_count] = use_state(0);
      use_effect([p] { p->log.push_back(std::to_string(seen_dom->commits())); }, count);
      return h("button", {id("b"), on_click([set = set_count, count = count] { set(count + 1); })},
               std::to_string(count));
    }
  };
  renderer.render(dom.body(), component(Committed::render, ProbeProps{&probe}));
  ASSERT_EQ(probe.log.size(), 1u);
  // At least one commit must already have happened by the time the mount effect runs.
  EXPECT_GE(std::stoi(probe.log[0]), 1) << "the mount's effect ran before its pass was committed";
  const int before_click = dom.commits();
  dom.click(dom.by_id("b"));
  ASSERT_EQ(probe.log.size(), 2u);
  EXPECT_GT(std::stoi(probe.log[1]), before_click) << "the update's effect ran before its commit";
}

VNode ref_counter(const ProbeProps& props) {
  ++props.probe->renders;
  // The handler captures this reference, so the Ref must stay at one address while the component
  // is mounted. Changing current is expected never to cause a render.
  Ref<int>& clicks = use_ref(0);
  return h("button", {id("r"), on_click([&clicks, probe = props.probe] {
                        ++clicks.current;
                        probe->log.push_back(std::to_string(clicks.current));
                      })});
}

TEST(Refs, KeepTheirValueAndDoNotRender) {
  MemoryDom dom;
  Renderer renderer(dom);
  Probe probe;
  renderer.render(dom.body(), component(ref_counter, ProbeProps{&probe}));
  dom.click(dom.by_id("r"));
  dom.click(dom.by_id("r"));
  EXPECT_EQ(probe.log, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(probe.renders, 1);
}

VNode memo_child(const ProbeProps& props) {
  ++props.probe->renders;
  auto [count, set_count] = use_state(0);
  props.probe->setter = set_count;
  return h("span", {}, std::to_string(props.dep) + "/" + std::to_string(count));
}

// Trace: show(1) renders once, and the repeat with equal props renders nothing. show(2) brings the
// count to 2, and the child's own setter(7) brings it to 3 with the text "2/7".
TEST(Memo, RendersOnlyWhenPropsChangeByValueOrItsOwnStateChanges) {
  MemoryDom dom;
  Renderer renderer(dom);
  Probe probe;
  auto show = [&](int dep) {
    renderer.render(dom.body(), h("div", {}, {memo(memo_child, ProbeProps{&probe, dep})}));
  };
  show(1);
  show(1);
  EXPECT_EQ(probe.renders, 1);
  show(2);
  EXPECT_EQ(probe.renders, 2);
  (*probe.setter)(7);
  EXPECT_EQ(probe.renders, 3);
  EXPECT_EQ(dom.text_content(dom.by_tag("span").front()), "2/7");
}

struct CallbackProbe {
  std::vector<Callback<void()>> seen;
};
struct CallbackProps {
  CallbackProbe* probe;
  int dep;
  // This field is in the props but not among the callback's dependencies, so changing it alone
  // renders again without changing the callback.
  int other;
  bool operator==(const CallbackProps&) const = default;
};

VNode callback_holder(const CallbackProps& props) {
  props.probe->seen.push_back(use_callback<void()>([] {}, props.dep));
  return empty();
}

// Props go (1,1), (1,2), (2,2). The first two renders share dep 1 and must return equal callbacks;
// the third has dep 2 and must not.
TEST(Callbacks, KeepTheirIdentityWhileTheDependenciesKeepTheirValues) {
  MemoryDom dom;
  Renderer renderer(dom);
  CallbackProbe probe;
  renderer.render(dom.body(), component(callback_holder, CallbackProps{&probe, 1, 1}));
  renderer.render(dom.body(), component(callback_holder, CallbackProps{&probe, 1, 2}));
  renderer.render(dom.body(), component(callback_holder, CallbackProps{&probe, 2, 2}));
  ASSERT_EQ(probe.seen.size(), 3u);
  EXPECT_EQ(probe.seen[0], probe.seen[1]);
  EXPECT_FALSE(probe.seen[1] == probe.seen[2]);
}

}  // namespace
}  // namespace mg::ui
