// Context: read as an optional value below a provider; readers follow a changed value, also
// through a memoised component in between, and readers that come and go are heard from only
// while they are mounted.

#include "framework/context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

// One context for every test; readers get a pointer to its string, which is null outside any
// provider.
const Context<std::string> theme;

VNode theme_reader() {
  const std::string* value = use_context(theme);
  return h("span", {}, value ? *value : "absent");
}

struct Wall {
  int id = 0;
  bool operator==(const Wall&) const = default;
};

// Wall{} always equals itself, so the memoised wall has no new props; the reader below it must
// still pick up a changed theme.
VNode memo_wall(const Wall&) { return component(theme_reader); }

TEST(Context, IsAbsentWithoutAProvider) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), component(theme_reader));
  EXPECT_EQ(dom.html(), "<body><span>absent</span></body>");
}

// The second reader sits beside the provider, not under it, and stays absent on both renders.
TEST(Context, ReachesReadersBelowAndFollowsAChangedValueThroughAMemoisedWall) {
  MemoryDom dom;
  Renderer renderer(dom);
  auto show = [&](std::string value) {
    renderer.render(dom.body(), h("div", {},
                                  {provide(theme, std::move(value), {memo(memo_wall, Wall{})}),
                                   component(theme_reader)}));
  };
  show("amber");
  EXPECT_EQ(dom.html(), "<body><div><span>amber</span><span>absent</span></div></body>");
  show("violet");
  EXPECT_EQ(dom.html(), "<body><div><span>violet</span><span>absent</span></div></body>");
}

// The inner provider shadows the outer one for its own subtree only.
TEST(Context, TheNearestProviderWins) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(),
                  provide(theme, std::string("outer"),
                          {component(theme_reader),
                           provide(theme, std::string("inner"), {component(theme_reader)})}));
  EXPECT_EQ(dom.html(), "<body><span>outer</span><span>inner</span></body>");
}

// Memoised readers: they render again only when the provider tells them its value changed.
struct Card {
  std::string name;
  bool operator==(const Card&) const = default;
};

// Collects card_reader's renders in call order; each test clears it before use.
std::vector<std::string> g_renders;

VNode card_reader(const Card& card) {
  const std::string* value = use_context(theme);
  g_renders.push_back(card.name + "=" + (value ? *value : "absent"));
  return h("i", {}, card.name);
}

struct ReaderStep {
  const char* what;
  std::string value;
  std::vector<std::string> names;
  std::vector<std::string> renders;  // in tree order
};

TEST(Context, ReadersThatComeAndGoAreToldOfChangesOnlyWhileMounted) {
  // A step with an unchanged value renders only newcomers: in "newcomers read the value" b keeps
  // its props and theme, so only e and f render, and removed cards never render again, even when
  // the value changes.
  const ReaderStep steps[] = {
      {"first mount", "amber", {"a", "b", "c", "d"}, {"a=amber", "b=amber", "c=amber", "d=amber"}},
      {"a change reaches all",
       "violet",
       {"a", "b", "c", "d"},
       {"a=violet", "b=violet", "c=violet", "d=violet"}},
      {"first, middle and last go", "violet", {"b"}, {}},
      {"only the one left hears", "teal", {"b"}, {"b=teal"}},
      {"newcomers read the value", "teal", {"e", "b", "f"}, {"e=teal", "f=teal"}},
      {"a change with a removal", "rust", {"b", "f"}, {"b=rust", "f=rust"}},
      {"all go", "rust", {}, {}},
      {"a change with nobody", "jade", {}, {}},
      {"one comes back", "jade", {"a"}, {"a=jade"}},
      {"and hears", "slate", {"a"}, {"a=slate"}},
  };
  MemoryDom dom;
  Renderer renderer(dom);
  for (const ReaderStep& step : steps) {
    SCOPED_TRACE(step.what);
    g_renders.clear();
    std::vector<VNode> cards;
    // The card's key is its name, so a name that stays keeps its mounted reader across steps.
    for (const std::string& name : step.names) cards.push_back(memo(card_reader, Card{name}, name));
    renderer.render(dom.body(), h("div", {}, {provide(theme, step.value, std::move(cards))}));
    EXPECT_EQ(g_renders, step.renders);
  }
}

TEST(Context, AProviderThatGoesLeavesItsReadersSafe) {
  MemoryDom dom;
  Renderer renderer(dom);
  g_renders.clear();
  renderer.render(
      dom.body(),
      h("div", {}, {provide(theme, std::string("amber"), {memo(card_reader, Card{"a"}, "a")})}));
  // The reader moves out from under the provider: it mounts afresh and reads no value.
  renderer.render(dom.body(), h("div", {}, {memo(card_reader, Card{"a"}, "a")}));
  // Back under a provider the reader mounts afresh and reads teal; the last render changes only
  // the value, which must still reach the memoised reader.
  renderer.render(
      dom.body(),
      h("div", {}, {provide(theme, std::string("teal"), {memo(card_reader, Card{"a"}, "a")})}));
  renderer.render(
      dom.body(),
      h("div", {}, {provide(theme, std::string("jade"), {memo(card_reader, Card{"a"}, "a")})}));
  EXPECT_EQ(g_renders, (std::vector<std::string>{"a=amber", "a=absent", "a=teal", "a=jade"}));
  EXPECT_EQ(dom.html(), "<body><div><i>a</i></div></body>");
}

}  // namespace
}  // namespace mg::ui
