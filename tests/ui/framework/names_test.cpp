// Tag and attribute names point at their literals: two names are equal by their text, whether
// they come from one literal or from two, and a patch treats them so.

#include <gtest/gtest.h>

#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

// Arrays of their own, so that their texts do not share storage with the literals below.
constexpr char kSection[] = "section";
constexpr char kTitle[] = "title";
constexpr char kSectionPrefix[] = "sect";

TEST(Names, AreEqualByTheirTextWhereverItIsKept) {
  EXPECT_TRUE(Name(kSection) == Name("section"));
  EXPECT_TRUE(Name("section") == Name("section"));
  EXPECT_FALSE(Name(kSection) == Name("article"));
  EXPECT_FALSE(Name(kSectionPrefix) == Name(kSection));
  EXPECT_EQ(Name(kTitle).view(), "title");
  EXPECT_TRUE(Name().view().empty());
}

// After each pair of renders the document equals a fresh render of the second, and the element
// was kept when its tag has the same text.
TEST(Names, APatchKeepsAnElementWhoseTagHasTheSameText) {
  struct Case {
    const char* what;
    VNode (*before)();
    VNode (*after)();
    bool kept;
  };
  const Case cases[] = {
      {"the same tag and attribute from other storage",
       [] { return h(kSection, {attr(kTitle, "a")}, "x"); },
       [] { return h("section", {attr("title", "b")}, "x"); }, true},
      {"the same tag, the attribute renamed", [] { return h(kSection, {attr(kTitle, "a")}, "x"); },
       [] { return h("section", {attr("lang", "a")}, "x"); }, true},
      {"a tag that only begins alike", [] { return h(kSectionPrefix, {}, "x"); },
       [] { return h("section", {}, "x"); }, false},
      {"another tag", [] { return h("section", {attr(kTitle, "a")}, "x"); },
       [] { return h("article", {attr("title", "a")}, "x"); }, false},
  };
  for (const Case& c : cases) {
    MemoryDom dom;
    Renderer renderer(dom);
    renderer.render(dom.body(), h("div", {}, {c.before()}));
    const NodeId shown = dom.children(dom.children(dom.body()).front()).front();
    renderer.render(dom.body(), h("div", {}, {c.after()}));
    MemoryDom fresh;
    Renderer fresh_renderer(fresh);
    fresh_renderer.render(fresh.body(), h("div", {}, {c.after()}));
    EXPECT_EQ(dom.html(), fresh.html()) << c.what;
    EXPECT_EQ(dom.live_nodes(), fresh.live_nodes()) << c.what;
    EXPECT_EQ(dom.children(dom.children(dom.body()).front()).front() == shown, c.kept) << c.what;
  }
}

}  // namespace
}  // namespace mg::ui
