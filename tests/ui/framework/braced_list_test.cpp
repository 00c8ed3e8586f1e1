// Braced lists of children and properties refer to what they are given: a temporary is moved from
// once, a named item is copied and stays whole for its next use.

#include <gtest/gtest.h>

#include <string>

#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

std::string render_html(VNode root) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), std::move(root));
  return dom.html();
}

TEST(BracedLists, CopyANamedChildAndLeaveItWhole) {
  const VNode item = h("li", {class_name("entry")}, {h("b", {}, "bold"), text(" plain")});
  const std::string once = "<li class=\"entry\"><b>bold</b> plain</li>";
  EXPECT_EQ(render_html(h("ul", {}, {item, item})), "<body><ul>" + once + once + "</ul></body>");
  EXPECT_EQ(render_html(h("ul", {}, {item})), "<body><ul>" + once + "</ul></body>");
  ASSERT_EQ(item.children.size(), 2U);
  EXPECT_EQ(item.children.front().text, "bold");
}

TEST(BracedLists, CopyANamedPropertyAndLeaveItWhole) {
  const Prop shared = class_name("row");
  EXPECT_EQ(render_html(h("div", {shared, id("outer")}, {h("span", {shared}, "a")})),
            "<body><div class=\"row\" id=\"outer\"><span class=\"row\">a</span></div></body>");
  EXPECT_EQ(shared.text, "row");
}

// A list kept in a variable took its items when it was made, so it outlives their temporaries.
TEST(BracedLists, AKeptListHoldsItsItems) {
  ListOf<VNode> body = {h("p", {}, "one"), h("p", {attr("title", std::string(40, 'x'))}, "two")};
  EXPECT_EQ(render_html(h("div", {}, std::move(body))),
            "<body><div><p>one</p><p title=\"" + std::string(40, 'x') + "\">two</p></div></body>");
}

TEST(BracedLists, MovedHandlersStillRun) {
  int clicks = 0;
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(),
                  h("div", {}, {h("button", {id("go"), on_click([&] { ++clicks; })}, "Go")}));
  dom.click(dom.by_id("go"));
  EXPECT_EQ(clicks, 1);
}

// Rows built from braced lists, two of them swapped: the patched document equals a fresh render,
// the swapped rows keep their elements and what the user typed in them, and no node is left over.
TEST(BracedLists, SwappedRowsKeepTheirElementsAndState) {
  const auto rows = [](const std::vector<std::string>& keys) {
    Children items;
    for (const std::string& k : keys) {
      items.push_back(
          h("tr", {key(k)},
            {h("td", {class_name("col-md-1")}, k),
             h("td", {class_name("col-md-4")}, {h("input", {id("in-" + k), type("text")})})}));
    }
    return h("tbody", {}, std::move(items));
  };
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), rows({"a", "b", "c", "d"}));
  const NodeId b_field = dom.by_id("in-b");
  const NodeId d_field = dom.by_id("in-d");
  dom.type(b_field, "typed");
  renderer.render(dom.body(), rows({"a", "d", "c", "b"}));

  MemoryDom fresh;
  Renderer fresh_renderer(fresh);
  fresh_renderer.render(fresh.body(), rows({"a", "d", "c", "b"}));
  EXPECT_EQ(dom.html(), fresh.html());
  EXPECT_EQ(dom.live_nodes(), fresh.live_nodes());
  EXPECT_EQ(dom.by_id("in-b"), b_field);
  EXPECT_EQ(dom.by_id("in-d"), d_field);
  EXPECT_EQ(dom.read_value(b_field), "typed");
}

}  // namespace
}  // namespace mg::ui
