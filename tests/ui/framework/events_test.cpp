// Delegated events reach the handlers on the target's path; document listeners live exactly as
// long as their component.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/hooks.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

// The click lands on the span inside the button; the button's handler runs before the div's, and
// the fragment adds no element to the path.
TEST(Events, BubbleFromTheTargetThroughItsAncestors) {
  MemoryDom dom;
  Renderer renderer(dom);
  std::vector<std::string> seen;
  renderer.render(dom.body(),
                  h("div", {on_click([&] { seen.push_back("outer"); })},
                    {fragment({h("button", {id("b"), on_click([&] { seen.push_back("inner"); })},
                                 {h("span", {id("label")}, "go")})})}));
  dom.click(dom.by_id("label"));
  EXPECT_EQ(seen, (std::vector<std::string>{"inner", "outer"}));
}

// The expected log shows type giving input only, choose giving input then change, and key_down
// carrying the field's current value with the key; input and change carry an empty key.
TEST(Events, CarryTheTargetsValueAndTheKey) {
  MemoryDom dom;
  Renderer renderer(dom);
  std::vector<std::string> seen;
  auto record = [&](const Event& e) {
    seen.push_back(std::string(event_name(e.type)) + ":" + e.value + ":" + e.key);
  };
  renderer.render(dom.body(),
                  h("input", {id("f"), on_input(record), on_change(record), on_keydown(record)}));
  dom.type(dom.by_id("f"), "abc");
  dom.choose(dom.by_id("f"), "abcd");
  dom.key_down(dom.by_id("f"), "Enter");
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "input:abc:", "input:abcd:", "change:abcd:", "keydown:abcd:Enter"}));
}

// Both renders patch the same button, so the click must reach the second render's handler, not the
// first.
TEST(Events, TheLatestRendersHandlerIsCalled) {
  MemoryDom dom;
  Renderer renderer(dom);
  int which = 0;
  renderer.render(dom.body(), h("button", {id("b"), on_click([&] { which = 1; })}));
  renderer.render(dom.body(), h("button", {id("b"), on_click([&] { which = 2; })}));
  dom.click(dom.by_id("b"));
  EXPECT_EQ(which, 2);
}

// A node copied before it is rendered keeps its handlers, and a handler that appears or goes
// on a later render is the one that counts.
TEST(Events, HandlersFollowCopiesAndComeAndGoBetweenRenders) {
  MemoryDom dom;
  Renderer renderer(dom);
  std::vector<std::string> seen;
  std::optional<VNode> copy;
  {
    // The original is destroyed before the render, so the copy must carry its own handler; the
    // click after the handler is dropped must record nothing.
    const VNode original = h("button", {id("b"), on_click([&] { seen.push_back("copy"); })});
    copy = original;
  }
  renderer.render(dom.body(), std::move(*copy));
  dom.click(dom.by_id("b"));
  renderer.render(dom.body(), h("button", {id("b")}));
  dom.click(dom.by_id("b"));
  renderer.render(dom.body(), h("button", {id("b"), on_click([&] { seen.push_back("again"); })}));
  dom.click(dom.by_id("b"));
  EXPECT_EQ(seen, (std::vector<std::string>{"copy", "again"}));
}

// Only the elements that act on an event are routed, so the page marks few of them; one that
// gains a handler is routed from then on.
TEST(Events, OnlyElementsWithHandlersOrLivePropertiesAreRouted) {
  MemoryDom dom;
  Renderer renderer(dom);
  int clicks = 0;
  // value and checked are live properties, so those inputs are routed without a handler; the div,
  // the handler-less span and the paragraph are not.
  auto view = [&](bool handled) {
    return h("div", {id("plain")},
             {h("input", {id("value"), value("v")}), h("input", {id("box"), checked(true)}),
              h("span", {id("late"), handled ? on_click([&] { ++clicks; }) : Prop{}}, "late"),
              h("p", {id("text")}, "no handler")});
  };
  renderer.render(dom.body(), view(false));
  const struct {
    const char* id;
    bool routed;
  } cases[] = {{"plain", false}, {"value", true}, {"box", true}, {"late", false}, {"text", false}};
  for (const auto& c : cases) EXPECT_EQ(dom.routed(dom.by_id(c.id)), c.routed) << c.id;

  // This click comes before any handler exists and must count nothing; after the re-render the
  // same span is routed and only the second click counts.
  dom.click(dom.by_id("late"));
  renderer.render(dom.body(), view(true));
  EXPECT_TRUE(dom.routed(dom.by_id("late")));
  dom.click(dom.by_id("late"));
  EXPECT_EQ(clicks, 1);
}

TEST(Events, ADisabledButtonGetsNoClick) {
  MemoryDom dom;
  Renderer renderer(dom);
  int clicks = 0;
  // disabled(true) on the button keeps its click handler from running.
  renderer.render(dom.body(), h("button", {id("b"), disabled(true), on_click([&] { ++clicks; })}));
  dom.click(dom.by_id("b"));
  EXPECT_EQ(clicks, 0);
}

struct KeyProbe {
  std::vector<std::string>* keys;
  bool operator==(const KeyProbe&) const = default;
};

// The listener captures only the probe's pointer and lives on the document for as long as this
// component is mounted.
VNode key_listener(const KeyProbe& probe) {
  use_document_listener(EventType::KeyDown,
                        [keys = probe.keys](const Event& e) { keys->push_back(e.key); });
  return h("div", {id("listening")});
}

TEST(DocumentListener, HearsKeysAnywhereAndIsRemovedOnUnmount) {
  MemoryDom dom;
  Renderer renderer(dom);
  std::vector<std::string> keys;
  renderer.render(dom.body(),
                  h("div", {}, {h("input", {id("f")}), component(key_listener, KeyProbe{&keys})}));
  EXPECT_TRUE(dom.listening_on_document(EventType::KeyDown));
  // Keys reach the listener both from an element and with no target at all.
  dom.key_down(dom.by_id("f"), "ArrowRight");
  dom.key_down(kNoNode, "Escape");
  EXPECT_EQ(keys, (std::vector<std::string>{"ArrowRight", "Escape"}));

  // Replacing the component with empty() unmounts it, which must remove the document listener, so
  // the later Escape adds nothing.
  renderer.render(dom.body(), h("div", {}, {h("input", {id("f")}), empty()}));
  EXPECT_FALSE(dom.listening_on_document(EventType::KeyDown));
  dom.key_down(kNoNode, "Escape");
  EXPECT_EQ(keys.size(), 2u);
}

}  // namespace
}  // namespace mg::ui
