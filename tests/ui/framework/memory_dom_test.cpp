// The in-memory document behaves like the browser where tests rely on it.

#include "framework/testing/memory_dom.h"

#include <gtest/gtest.h>

namespace mg::ui {
namespace {

// by_class matches whole space-separated tokens, so "car" finds nothing, and results come in
// document order, a before b. html writes attributes in the order they were set.
TEST(MemoryDom, QueriesByIdClassAndTagInDocumentOrder) {
  MemoryDom dom;
  const NodeId a = dom.create_element("div");
  dom.set_attribute(a, "class", "card active");
  const NodeId b = dom.create_element("span");
  dom.set_attribute(b, "id", "x");
  dom.set_attribute(b, "class", "card");
  dom.insert_before(dom.body(), a, kNoNode);
  dom.insert_before(a, b, kNoNode);
  EXPECT_EQ(dom.by_id("x"), b);
  EXPECT_EQ(dom.by_class("card"), (std::vector<NodeId>{a, b}));
  EXPECT_EQ(dom.by_class("active"), (std::vector<NodeId>{a}));
  EXPECT_TRUE(dom.by_class("car").empty());
  EXPECT_EQ(dom.by_tag("span"), (std::vector<NodeId>{b}));
  EXPECT_EQ(dom.html(),
            "<body><div class=\"card active\"><span id=\"x\" class=\"card\"></span></div></body>");
}

// Writing "b" before any option exists leaves the select unchosen, and adding matching options
// later does not choose it. Only a write after the options are in place takes effect.
TEST(MemoryDom, ASelectsValueFollowsItsOptions) {
  MemoryDom dom;
  const NodeId select = dom.create_element("select");
  dom.write_value(select, "b");  // no options yet: nothing to choose
  EXPECT_EQ(dom.read_value(select), "");
  for (const char* v : {"a", "b"}) {
    const NodeId option = dom.create_element("option");
    dom.set_attribute(option, "value", v);
    dom.insert_before(select, option, kNoNode);
  }
  EXPECT_EQ(dom.read_value(select), "") << "the early write left nothing chosen";
  dom.write_value(select, "b");
  EXPECT_EQ(dom.read_value(select), "b");

  // This option has no value attribute, so the select's value comes from the option's text child.
  const NodeId fresh = dom.create_element("select");
  const NodeId option = dom.create_element("option");
  dom.insert_before(fresh, option, kNoNode);
  const NodeId label = dom.create_text("Only");
  dom.insert_before(option, label, kNoNode);
  EXPECT_EQ(dom.read_value(fresh), "Only") << "an option without a value attribute uses its text";
}

}  // namespace
}  // namespace mg::ui
