// A subtree leaving the document: only its roots are detached, its ids are forgotten in one call,
// each clean-up runs once in mount order, its handlers never fire again, and the ids it gave
// back serve the nodes mounted next.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/hooks.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

// The in-memory document behind ids that are used again once released, as the browser's are,
// counting the removals and releases the framework asks for.
class ReusingDom final : public Dom, private DomEventSink {
 public:
  // Every node the inner document creates gets a framework id from outer(), which hands out
  // released ids before new ones.
  NodeId body() override { return outer(inner_.body()); }
  NodeId create_element(std::string_view tag) override { return outer(inner_.create_element(tag)); }
  NodeId create_text(std::string_view content) override {
    return outer(inner_.create_text(content));
  }
  void set_text(NodeId node, std::string_view content) override {
    inner_.set_text(in(node), content);
  }
  void set_text_content(NodeId element, std::string_view content) override {
    inner_.set_text_content(in(element), content);
  }
  void set_attribute(NodeId element, std::string_view name, std::string_view value) override {
    inner_.set_attribute(in(element), name, value);
  }
  void remove_attribute(NodeId element, std::string_view name) override {
    inner_.remove_attribute(in(element), name);
  }
  void write_value(NodeId element, std::string_view value) override {
    inner_.write_value(in(element), value);
  }
  void sync_checked(NodeId element, bool checked) override {
    inner_.sync_checked(in(element), checked);
  }
  void insert_before(NodeId parent, NodeId child, NodeId before) override {
    // kNoNode is passed through unchanged, since it has no entry in inner_of_ to translate.
    inner_.insert_before(in(parent), in(child), before == kNoNode ? kNoNode : in(before));
  }
  // Counts each single detach so a test can compare the count against Case::removals. Calls to
  // remove_all_children are not counted.
  void remove(NodeId node) override {
    ++removals;
    inner_.remove(in(node));
  }
  // One call counts once, however many ids it carries. Each id is translated before its entry is
  // cleared, marked as released so any later use through in() is reported, put on the free list
  // for reuse, and recorded in released. The translated ids then go to the inner document in a
  // single batch.
  void release(std::span<const NodeId> nodes) override {
    ++release_calls;
    std::vector<NodeId> inner_ids;
    for (const NodeId node : nodes) {
      inner_ids.push_back(in(node));
      inner_of_[node] = kNoNode;
      free_.push_back(node);
      released.push_back(node);
    }
    inner_.release(inner_ids);
  }
  void remove_all_children(NodeId parent) override { inner_.remove_all_children(in(parent)); }
  void route_events(NodeId element) override { inner_.route_events(in(element)); }
  // Keeps the framework's sink and registers this object with the inner document instead, so
  // events arrive in on_event with inner ids and are translated before being passed on.
  void delegate_events(NodeId container, DomEventSink& sink) override {
    sink_ = &sink;
    inner_.delegate_events(in(container), *this);
  }
  void listen_on_document(EventType type, bool listening) override {
    inner_.listen_on_document(type, listening);
  }

  // An event the page reports for `target` (even one already released).
  void report_click(NodeId target) { sink_->on_event(target, Event{}); }
  const MemoryDom& document() const { return inner_; }
  // The id the framework knows the element with id attribute `name` by.
  NodeId by_id(std::string_view name) const { return outer_of_.at(inner_.by_id(name)); }
  // Clicks through the inner document, so the event takes the whole path: inner delegation, then
  // translation in on_event, then the framework's sink.
  void click(std::string_view name) { inner_.click(inner_.by_id(name)); }

  int removals = 0;
  int release_calls = 0;
  std::vector<NodeId> released;

 private:
  // Maps the inner target back to the framework's id. at() throws for an inner id that was never
  // handed out.
  void on_event(NodeId target, const Event& event) override {
    sink_->on_event(outer_of_.at(target), event);
  }
  void on_document_event(const Event& event) override { sink_->on_document_event(event); }

  // Reuses the most recently freed id (last in, first out), or else appends a new one. For
  // example, with nothing freed and only slot 0 in inner_of_, the first call returns 1. The
  // reverse map grows to inner + 1, filling with kNoNode.
  NodeId outer(NodeId inner) {
    NodeId id = kNoNode;
    if (free_.empty()) {
      id = static_cast<NodeId>(inner_of_.size());
      inner_of_.push_back(kNoNode);
    } else {
      id = free_.back();
      free_.pop_back();
    }
    inner_of_[id] = inner;
    if (inner >= outer_of_.size()) outer_of_.resize(inner + 1, kNoNode);
    outer_of_[inner] = id;
    return id;
  }
  // A released id is reported as a test failure but still returns kNoNode, so the test goes on.
  // at() throws for an id that was never handed out.
  NodeId in(NodeId outer_id) const {
    const NodeId inner = inner_of_.at(outer_id);
    if (inner == kNoNode) ADD_FAILURE() << "the framework used released id " << outer_id;
    return inner;
  }

  MemoryDom inner_;
  std::vector<NodeId> inner_of_{kNoNode};  // by the framework's id; 0 is never used
  // Indexed by inner id. An entry is left as is on release and is overwritten when outer() maps
  // that inner id again.
  std::vector<NodeId> outer_of_;
  // Released framework ids waiting for reuse; outer() takes them from the back.
  std::vector<NodeId> free_;
  DomEventSink* sink_ = nullptr;
};

std::vector<std::string>& journal() {
  static std::vector<std::string> entries;
  return entries;
}

VNode badge(const std::string& name) {
  use_mount_effect([name] { return [name] { journal().push_back("clean badge " + name); }; });
  return h("em", {}, name);
}

// A card like the library's: a component with a clean-up, a nested component, and a handler.
VNode card(const std::string& name) {
  // The card's clean-up logs before its nested badge's, which is the card-then-badge order that
  // cleanups_of expects for each name.
  use_mount_effect([name] { return [name] { journal().push_back("clean card " + name); }; });
  return h(
      "div", {class_name("card")},
      {h("span", {}, name), component(badge, name),
       h("button", {id("open-" + name), on_click([name] { journal().push_back("open " + name); })},
         "Open")});
}

Children cards(const std::vector<std::string>& names) {
  Children items;
  for (const std::string& name : names) items.push_back(memo(card, name, name));
  return items;
}

// The cards inside the list element, or as a fragment straight in the screen.
VNode screen(const std::vector<std::string>& names, bool as_fragment) {
  // In the fragment form the card roots sit directly in the screen div beside the paragraph. In
  // the list form they sit inside a main element.
  if (as_fragment) return h("div", {id("screen")}, {fragment(cards(names)), h("p", {}, "end")});
  return h("div", {id("screen")}, {h("main", {}, cards(names)), h("p", {}, "end")});
}

VNode other_screen() {
  return h("section", {id("other")}, {h("button", {id("other-button")}, "Back")});
}

// The expected clean-up log for cards that leave, in the given order, with each card's line before
// its badge's.
std::vector<std::string> cleanups_of(const std::vector<std::string>& names) {
  std::vector<std::string> expected;
  for (const std::string& name : names) {
    expected.push_back("clean card " + name);
    expected.push_back("clean badge " + name);
  }
  return expected;
}

struct Case {
  const char* name;
  bool as_fragment;
  std::vector<std::string> before;
  // What is shown after, or nothing for another screen in the list's place.
  std::optional<std::vector<std::string>> after;
  // For example, a whole screen leaving detaches only its div (1), and a fragment emptied of three
  // cards detaches each card root (3). A list emptied expects 0 calls to remove().
  int removals;  // the document nodes detached: the roots of what left
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The names in before that are absent from after, or all of before when after is empty. For
// example, before a, b, c, d and after a, d gives b, c.
std::vector<std::string> left(const Case& c) {
  std::vector<std::string> gone;
  for (const std::string& name : c.before) {
    if (!c.after || std::find(c.after->begin(), c.after->end(), name) == c.after->end())
      gone.push_back(name);
  }
  return gone;
}

class Teardown : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override { journal().clear(); }
  VNode view_after() const {
    const Case& c = GetParam();
    return c.after ? screen(*c.after, c.as_fragment) : other_screen();
  }
  ReusingDom dom;
  Renderer renderer{dom};
};

TEST_P(Teardown, DetachesOnlyTheRootsAndReleasesTheIdsInOneCall) {
  const Case& c = GetParam();
  renderer.render(dom.body(), screen(c.before, c.as_fragment));
  // Reset after the first render so only the work of the second render is counted.
  dom.removals = 0;
  dom.release_calls = 0;
  renderer.render(dom.body(), view_after());
  EXPECT_EQ(dom.removals, c.removals);
  // Every id of what left comes back in one release batch, however many nodes that is.
  EXPECT_EQ(dom.release_calls, 1);
}

TEST_P(Teardown, RunsEachCleanUpOnceInMountOrder) {
  const Case& c = GetParam();
  renderer.render(dom.body(), screen(c.before, c.as_fragment));
  renderer.render(dom.body(), view_after());
  // No mount effect here logs anything, so the log holds only clean-ups: those of the leavers, in
  // mount order. Unmounting then appends the survivors' clean-ups after them.
  EXPECT_EQ(journal(), cleanups_of(left(c)));
  renderer.unmount();
  std::vector<std::string> all = cleanups_of(left(c));
  if (c.after) {
    const auto rest = cleanups_of(*c.after);
    all.insert(all.end(), rest.begin(), rest.end());
  }
  EXPECT_EQ(journal(), all);
}

TEST_P(Teardown, HandlersOfRemovedNodesNeverFireEvenOnceTheirIdsServeOthers) {
  const Case& c = GetParam();
  renderer.render(dom.body(), screen(c.before, c.as_fragment));
  std::vector<NodeId> stale;
  // The ids are looked up while these buttons are still in the document, because after the second
  // render by_id can no longer find them.
  for (const std::string& name : left(c)) stale.push_back(dom.by_id("open-" + name));
  renderer.render(dom.body(), view_after());
  journal().clear();
  // Hands each released id straight to the framework's sink, skipping translation, as a late event
  // from the page would.
  for (const NodeId id : stale) dom.report_click(id);
  EXPECT_EQ(journal(), std::vector<std::string>{});
  // The ids given back now serve the nodes mounted next, each reaching its own handler.
  const std::vector<std::string> next{"x", "y", "z", "w"};
  // The new nodes draw ids from the free list first, so released ids are handed out again here.
  renderer.render(dom.body(), screen(next, c.as_fragment));
  int reused = 0;
  for (const std::string& name : next) {
    // Counts how many new buttons got an id that was released earlier, while the click below
    // checks that each one reaches its own handler.
    reused += std::count(dom.released.begin(), dom.released.end(), dom.by_id("open-" + name));
    journal().clear();
    dom.click("open-" + name);
    EXPECT_EQ(journal(), std::vector<std::string>{"open " + name});
  }
  // Reuse is expected only when the teardown actually released buttons.
  if (!stale.empty()) {
    EXPECT_GT(reused, 0);
  }
}

// A list mounted after a teardown must match a fresh render, both in its HTML and in its count of
// live nodes, and its handlers must work.
TEST_P(Teardown, AListMountedAfterTheTeardownEqualsAFreshRender) {
  const Case& c = GetParam();
  renderer.render(dom.body(), screen(c.before, c.as_fragment));
  renderer.render(dom.body(), view_after());
  const std::vector<std::string> again{"b", "q", "a", "r"};
  renderer.render(dom.body(), screen(again, c.as_fragment));

  MemoryDom fresh_dom;
  Renderer fresh(fresh_dom);
  fresh.render(fresh_dom.body(), screen(again, c.as_fragment));
  EXPECT_EQ(dom.document().html(), fresh_dom.html());
  EXPECT_EQ(dom.document().live_nodes(), fresh_dom.live_nodes());
  journal().clear();
  dom.click("open-q");
  EXPECT_EQ(journal(), std::vector<std::string>{"open q"});
}

// Each case's name becomes the test name through the name generator given last.
INSTANTIATE_TEST_SUITE_P(
    Subtrees, Teardown,
    testing::Values(Case{"ListLeavesWithItsScreen", false, {"a", "b", "c"}, std::nullopt, 1},
                    Case{"FragmentLeavesWithItsScreen", true, {"a", "b", "c"}, std::nullopt, 1},
                    Case{"RowsLeaveTheMiddleOfAList", false, {"a", "b", "c", "d"}, {{"a", "d"}}, 2},
                    Case{"RowsLeaveAFragment", true, {"a", "b", "c", "d"}, {{"a", "d"}}, 2},
                    Case{"ListEmptied", false, {"a", "b", "c"}, {{}}, 0},
                    Case{"FragmentEmptied", true, {"a", "b", "c"}, {{}}, 3}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mg::ui
