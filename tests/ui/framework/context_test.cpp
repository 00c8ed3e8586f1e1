// Context: read as an optional value below a provider; readers follow a changed value, also
// through a memoised component in between.

#include <gtest/gtest.h>

#include <string>

#include "framework/context.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

const Context<std::string> theme;

VNode theme_reader() {
  const std::string* value = use_context(theme);
  return h("span", {}, value ? *value : "absent");
}

struct Wall {
  int id = 0;
  bool operator==(const Wall&) const = default;
};

VNode memo_wall(const Wall&) { return component(theme_reader); }

TEST(Context, IsAbsentWithoutAProvider) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), component(theme_reader));
  EXPECT_EQ(dom.html(), "<body><span>absent</span></body>");
}

TEST(Context, ReachesReadersBelowAndFollowsAChangedValueThroughAMemoisedWall) {
  MemoryDom dom;
  Renderer renderer(dom);
  auto show = [&](std::string value) {
    renderer.render(dom.body(), h("div", {}, {provide(theme, std::move(value), {memo(memo_wall, Wall{})}),
                                              component(theme_reader)}));
  };
  show("amber");
  EXPECT_EQ(dom.html(), "<body><div><span>amber</span><span>absent</span></div></body>");
  show("violet");
  EXPECT_EQ(dom.html(), "<body><div><span>violet</span><span>absent</span></div></body>");
}

TEST(Context, TheNearestProviderWins) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), provide(theme, std::string("outer"),
                                      {component(theme_reader),
                                       provide(theme, std::string("inner"), {component(theme_reader)})}));
  EXPECT_EQ(dom.html(), "<body><span>outer</span><span>inner</span></body>");
}

}  // namespace
}  // namespace mg::ui
