// Children by key and by position: reordering, inserting and removing keep the identity of the
// document nodes that stay.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/hooks.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

// Each row's key is also its id and its text, so a test can find the same element by id before and
// after a render, and order() reads the keys in document order.
VNode list(const std::vector<std::string>& keys) {
  Children rows;
  for (const auto& k : keys) rows.push_back(h("li", {key(k), id(k)}, k));
  return h("ul", {id("list")}, std::move(rows));
}

std::string order(MemoryDom& dom) {
  std::string out;
  for (NodeId child : dom.children(dom.by_id("list"))) out += dom.text_content(child);
  return out;
}

// One reorder scenario for both parameterised tests: the identity test uses before and after, the
// move test also uses moves.
struct Case {
  const char* name;
  std::vector<std::string> before;
  std::vector<std::string> after;
  int moves;  // the fewest moves that reach the new order
};

std::vector<std::string> numbered(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("r" + std::to_string(i) + ";");
  return keys;
}

std::vector<std::string> swapped(std::vector<std::string> keys, std::size_t i, std::size_t j) {
  std::swap(keys[i], keys[j]);
  return keys;
}

// Lets gtest print a failing parameter by its name instead of its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class KeyedChildren : public testing::TestWithParam<Case> {};

TEST_P(KeyedChildren, KeepEveryStayingElement) {
  const Case& c = GetParam();
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), list(c.before));
  // Node ids are recorded per key before the second render; a staying key must map to the same id
  // afterwards and a dropped key must no longer be found.
  std::map<std::string, NodeId> ids;
  for (const auto& k : c.before) ids[k] = dom.by_id(k);

  renderer.render(dom.body(), list(c.after));

  std::string expected;
  for (const auto& k : c.after) expected += k;
  EXPECT_EQ(order(dom), expected) << c.name;
  for (const auto& k : c.after) {
    if (ids.count(k)) {
      EXPECT_EQ(dom.by_id(k), ids[k]) << c.name << ": " << k << " was recreated";
    }
  }
  for (const auto& [k, node] : ids) {
    if (std::find(c.after.begin(), c.after.end(), k) == c.after.end()) {
      EXPECT_EQ(dom.by_id(k), kNoNode) << c.name << ": " << k << " was not removed";
    }
  }
}

TEST_P(KeyedChildren, MoveOnlyTheElementsOutsideTheLongestRunInOrder) {
  const Case& c = GetParam();
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), list(c.before));
  // The counter is read after the first render, so only the moves made while patching are
  // compared.
  const int before = dom.moves();
  renderer.render(dom.body(), list(c.after));
  EXPECT_EQ(dom.moves() - before, c.moves) << c.name;
}

// Each count is the staying keys minus the longest run already in order: in mixed, e, b, a and d
// stay at old positions 4, 1, 0, 3, whose longest increasing run has length 2, so 4 - 2 = 2 moves;
// new and removed keys cost none.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyedChildren,
    testing::Values(Case{"reverse", {"a", "b", "c", "d"}, {"d", "c", "b", "a"}, 3},
                    Case{"move first to last", {"a", "b", "c"}, {"b", "c", "a"}, 1},
                    Case{"move last to first", {"a", "b", "c"}, {"c", "a", "b"}, 1},
                    Case{"swap two", {"a", "b", "c", "d"}, {"a", "c", "b", "d"}, 1},
                    Case{"swap two apart", {"a", "b", "c", "d", "e"}, {"a", "d", "c", "b", "e"}, 2},
                    Case{"swap two of a thousand", numbered(1000), swapped(numbered(1000), 1, 998),
                         2},
                    Case{"remove one of a thousand", numbered(1000),
                         [] {
                           // Removing row 500 leaves every other row in order, so nothing should
                           // move.
                           auto k = numbered(1000);
                           k.erase(k.begin() + 500);
                           return k;
                         }(),
                         0},
                    Case{"insert in the middle", {"a", "c"}, {"a", "b", "c"}, 0},
                    Case{"insert at the front", {"b", "c"}, {"a", "b", "c"}, 0},
                    Case{"remove from the middle", {"a", "b", "c"}, {"a", "c"}, 0},
                    Case{"remove all", {"a", "b"}, {}, 0},
                    Case{"replace all", {"a", "b"}, {"c", "d"}, 0},
                    Case{"mixed", {"a", "b", "c", "d", "e"}, {"e", "x", "b", "a", "d"}, 2},
                    Case{"the ends swapped and the middle in place",
                         {"a", "b", "c", "d", "e", "f"},
                         {"f", "b", "c", "d", "e", "a"},
                         2},
                    Case{"one in place among new and removed and moved ones",
                         {"a", "b", "c", "d"},
                         {"x", "b", "d", "a"},
                         1}),
    [](const auto& info) {
      // gtest names may hold only letters, digits and underscores, so blanks become underscores.
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// Duplicate keys give no identity to keep; the test only requires that every child renders in
// order without a crash.
TEST(Children, DuplicateKeysRenderEveryChildWithoutCrashing) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), list({"a", "a", "b"}));
  EXPECT_EQ(order(dom), "aab");
  renderer.render(dom.body(), list({"b", "a", "a", "a"}));
  EXPECT_EQ(order(dom), "baaa");
  renderer.render(dom.body(), list({"a"}));
  EXPECT_EQ(order(dom), "a");
}

// empty() holds the middle slot, so the last paragraph keeps its position and is patched, not
// recreated, when the middle comes and goes.
TEST(Children, PositionalChildrenPatchInPlaceAndAnEmptyNodeHoldsItsPlace) {
  MemoryDom dom;
  Renderer renderer(dom);
  auto view = [](bool middle) {
    return h("div", {id("box")},
             {h("p", {id("first")}, "1"), middle ? h("p", {}, "2") : empty(),
              h("p", {id("last")}, "3")});
  };
  renderer.render(dom.body(), view(true));
  const NodeId last = dom.by_id("last");
  renderer.render(dom.body(), view(false));
  EXPECT_EQ(dom.html(dom.by_id("box")),
            "<div id=\"box\"><p id=\"first\">1</p><p id=\"last\">3</p></div>");
  EXPECT_EQ(dom.by_id("last"), last);
  renderer.render(dom.body(), view(true));
  EXPECT_EQ(dom.text_content(dom.by_id("box")), "123");
  EXPECT_EQ(dom.by_id("last"), last);
}

// A fragment's keyed children sit directly between the two text nodes, and reordering or emptying
// them leaves that text alone; serialised text is escaped, so "<" reads as &lt;.
TEST(Children, FragmentsPlaceTheirChildrenWithoutAWrapper) {
  MemoryDom dom;
  Renderer renderer(dom);
  auto view = [](std::vector<std::string> middle) {
    Children inner;
    for (auto& t : middle) inner.push_back(h("b", {key(t)}, t));
    return h("div", {id("box")}, {text("<"), fragment(std::move(inner)), text(">")});
  };
  renderer.render(dom.body(), view({"x", "y"}));
  EXPECT_EQ(dom.html(dom.by_id("box")), "<div id=\"box\">&lt;<b>x</b><b>y</b>&gt;</div>");
  renderer.render(dom.body(), view({"y", "z", "x"}));
  EXPECT_EQ(dom.html(dom.by_id("box")), "<div id=\"box\">&lt;<b>y</b><b>z</b><b>x</b>&gt;</div>");
  renderer.render(dom.body(), view({}));
  EXPECT_EQ(dom.html(dom.by_id("box")), "<div id=\"box\">&lt;&gt;</div>");
}

// Each key names a fragment of a dt and a dd, so order() reads "c" then "cc" for pair c; moving c
// to the front costs only c's two nodes, since a and b keep their order.
TEST(Children, KeyedComponentsAndFragmentsMoveAllTheirNodesTogether) {
  MemoryDom dom;
  Renderer renderer(dom);
  auto pair = [](const std::string& k) {
    return fragment({h("dt", {}, k), h("dd", {}, k + k)}, k);
  };
  auto view = [&](std::vector<std::string> keys) {
    Children items;
    for (const auto& k : keys) items.push_back(pair(k));
    return h("dl", {id("list")}, std::move(items));
  };
  renderer.render(dom.body(), view({"a", "b", "c"}));
  const int before = dom.moves();
  renderer.render(dom.body(), view({"c", "a", "b"}));
  EXPECT_EQ(order(dom), "cccaaabbb");
  EXPECT_EQ(dom.moves() - before, 2) << "the two nodes of the moved pair, nothing else";
  renderer.render(dom.body(), view({"b", "c"}));
  EXPECT_EQ(order(dom), "bbbccc");
}

struct Counted {
  int* mounted;
  bool operator==(const Counted&) const = default;
};

// Each mounted row increments the shared counter and its clean-up decrements it, so the counter
// equals the number of rows currently mounted.
VNode counted_row(const Counted& counted) {
  use_mount_effect([mounted = counted.mounted] {
    ++*mounted;
    return [mounted] { --*mounted; };
  });
  return h("li", {}, {h("span", {}, "row")});
}

TEST(Children, EmptyingAListReleasesEveryNodeAndRunsEveryCleanUp) {
  MemoryDom dom;
  Renderer renderer(dom);
  int mounted = 0;
  auto view = [&](int rows) {
    Children items;
    for (int i = 0; i < rows; ++i) {
      items.push_back(component(counted_row, Counted{&mounted}, std::to_string(i)));
    }
    return h("div", {}, {h("ul", {id("list")}, std::move(items)), h("p", {}, "after")});
  };
  renderer.render(dom.body(), view(0));
  // The live node count with an empty list is the baseline; after 50 rows and back to none it must
  // return to it, so every row's nodes were released.
  const std::size_t live = dom.live_nodes();
  renderer.render(dom.body(), view(50));
  ASSERT_EQ(mounted, 50);
  renderer.render(dom.body(), view(0));
  EXPECT_EQ(mounted, 0);
  EXPECT_EQ(dom.live_nodes(), live);
  EXPECT_EQ(dom.html(), "<body><div><ul id=\"list\"></ul><p>after</p></div></body>");
  // Rows mounted again after the list was emptied must render normally.
  renderer.render(dom.body(), view(2));
  EXPECT_EQ(dom.text_content(dom.by_id("list")), "rowrow");
}

// A changed tag cannot be patched, so the element is replaced; an unchanged live count shows that
// the old nodes were released.
TEST(Children, AChangedTagReplacesTheElementAndReleasesTheOldNodes) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), h("div", {}, {h("span", {}, "a")}));
  const std::size_t live = dom.live_nodes();
  renderer.render(dom.body(), h("div", {}, {h("em", {}, "a")}));
  EXPECT_EQ(dom.html(), "<body><div><em>a</em></div></body>");
  EXPECT_EQ(dom.live_nodes(), live);
}

// Text is written as given, its blanks and newline neither collapsed nor trimmed.
TEST(Children, TextKeepsEveryBlank) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), h("pre", {}, "  two  blanks \n"));
  EXPECT_EQ(dom.text_content(dom.by_tag("pre").front()), "  two  blanks \n");
}

}  // namespace
}  // namespace mg::ui
