// An element whose only child is a text holds it without a child node of the framework's: the
// text is patched in place, and the element turns to children and back to a text without
// leaving stale or leaked nodes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/hooks.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

// What the paragraph holds in one render.
enum class Shape { TextA, TextB, Blank, Nothing, TwoSpans, LoneTextInList, TwoTexts, KeyedText };

VNode paragraph(Shape shape) {
  switch (shape) {
    case Shape::TextA:
      return h("p", {id("p")}, "a");
    case Shape::TextB:
      return h("p", {id("p")}, "b");
    case Shape::Blank:
      return h("p", {id("p")}, "");
    case Shape::Nothing:
      return h("p", {id("p")});
    case Shape::TwoSpans:
      return h("p", {id("p")}, {h("span", {}, "x"), h("span", {}, "y")});
    case Shape::LoneTextInList:
      return h("p", {id("p")}, {text("c")});
    case Shape::TwoTexts:
      return h("p", {id("p")}, {text("d"), text("e")});
    case Shape::KeyedText:
      return h("p", {id("p")}, {fragment({text("f")}, "k")});
  }
  return empty();
}

struct Sequence {
  const char* name;
  std::vector<Shape> renders;
};

void PrintTo(const Sequence& s, std::ostream* out) { *out << s.name; }

class ElementText : public testing::TestWithParam<Sequence> {};

// After every render the patched document is what a fresh render of the same view makes, with
// as many live nodes: nothing stale is shown and nothing removed is kept.
TEST_P(ElementText, PatchedDocumentEqualsAFreshRender) {
  const Sequence& s = GetParam();
  MemoryDom dom;
  Renderer renderer(dom);
  for (std::size_t step = 0; step < s.renders.size(); ++step) {
    renderer.render(dom.body(), paragraph(s.renders[step]));
    MemoryDom fresh_dom;
    Renderer fresh(fresh_dom);
    fresh.render(fresh_dom.body(), paragraph(s.renders[step]));
    EXPECT_EQ(dom.html(), fresh_dom.html()) << s.name << ", render " << step;
    EXPECT_EQ(dom.live_nodes(), fresh_dom.live_nodes()) << s.name << ", render " << step;
  }
  renderer.unmount();
  EXPECT_EQ(dom.live_nodes(), 1u) << s.name << ": only the body is left";
}

INSTANTIATE_TEST_SUITE_P(
    Transitions, ElementText,
    testing::Values(
        Sequence{"text changed and changed back", {Shape::TextA, Shape::TextB, Shape::TextA}},
        Sequence{"text blanked and filled", {Shape::TextA, Shape::Blank, Shape::TextB}},
        Sequence{"text removed and given again", {Shape::TextA, Shape::Nothing, Shape::TextA}},
        Sequence{"text to children and back", {Shape::TextA, Shape::TwoSpans, Shape::TextB}},
        Sequence{"children to nothing to text", {Shape::TwoSpans, Shape::Nothing, Shape::TextA}},
        Sequence{"lone text in a list and a plain text",
                 {Shape::LoneTextInList, Shape::TextA, Shape::LoneTextInList}},
        Sequence{"two texts and one", {Shape::TwoTexts, Shape::TextA, Shape::TwoTexts}},
        Sequence{"a keyed text stays a child", {Shape::KeyedText, Shape::TextA, Shape::KeyedText}},
        Sequence{"blank to children", {Shape::Blank, Shape::TwoSpans, Shape::Blank}}));

TEST(ElementText, ChangedTextIsWrittenIntoTheSameTextNode) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), paragraph(Shape::TextA));
  const NodeId p = dom.by_id("p");
  ASSERT_EQ(dom.children(p).size(), 1u);
  const NodeId text_node = dom.children(p).front();

  renderer.render(dom.body(), paragraph(Shape::TextB));

  EXPECT_EQ(dom.by_id("p"), p);
  EXPECT_EQ(dom.children(p), std::vector<NodeId>{text_node});
  EXPECT_EQ(dom.text_content(p), "b");
}

int g_cleanups = 0;

VNode counted() {
  use_mount_effect([] { return [] { ++g_cleanups; }; });
  return h("span", {}, "counted");
}

// A component inside the element is unmounted once when a text takes its place.
TEST(ElementText, ChildrenGivingWayToATextRunTheirCleanUpsOnce) {
  g_cleanups = 0;
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), h("p", {id("p")}, {component(counted)}));
  renderer.render(dom.body(), h("p", {id("p")}, "plain"));
  renderer.render(dom.body(), h("p", {id("p")}, "plainer"));
  EXPECT_EQ(g_cleanups, 1);
  EXPECT_EQ(dom.html(dom.by_id("p")), "<p id=\"p\">plainer</p>");
  renderer.unmount();
  EXPECT_EQ(g_cleanups, 1);
}

}  // namespace
}  // namespace mg::ui
