// Attributes versus the live properties `value` and `checked`.

#include <gtest/gtest.h>

#include <string>

#include "framework/hooks.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

VNode name_field(const int&) {
  auto [name, set_name] = use_state<std::string>("Ash");
  return h("input", {id("name"), type("text"), value(name),
                     on_input([set = set_name](const Event& e) { set(e.value); })});
}

TEST(ControlledInput, KeepsTheLiveValueWhileTheUserTypes) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), component(name_field, 0));
  const NodeId field = dom.by_id("name");
  EXPECT_EQ(dom.read_value(field), "Ash");
  const int writes = dom.value_writes();

  dom.type(field, "Ashe");
  dom.type(field, "Ashen");

  EXPECT_EQ(dom.read_value(field), "Ashen");
  EXPECT_EQ(dom.value_writes(), writes) << "a value equal to the live one must not be written";
}

VNode fixed_field(const int&) {
  // State that ignores the input: the field must keep showing it.
  return h("input", {id("fixed"), value("locked"), on_input([] {})});
}

TEST(ControlledInput, ShowsTheStateAgainWhenTheHandlerKeepsIt) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), component(fixed_field, 0));
  dom.type(dom.by_id("fixed"), "typed");
  EXPECT_EQ(dom.read_value(dom.by_id("fixed")), "locked");
}

struct BoxProps {
  bool* state;
  bool operator==(const BoxProps&) const = default;
};

VNode check_box(const BoxProps& props) {
  return h("input", {id("box"), type("checkbox"), checked(*props.state), on_change([] {})});
}

TEST(ControlledCheckBox, AnUntickedBoxIsTickedAgainWhenTheStateSaysSo) {
  MemoryDom dom;
  Renderer renderer(dom);
  bool state = true;
  renderer.render(dom.body(), component(check_box, BoxProps{&state}));
  const NodeId box = dom.by_id("box");
  ASSERT_TRUE(dom.read_checked(box));

  dom.click(box);  // the browser unticks it; the state stays ticked
  EXPECT_TRUE(dom.read_checked(box));

  dom.write_checked(box, false);  // unticked behind the framework's back
  renderer.render(dom.body(), component(check_box, BoxProps{&state}));
  EXPECT_TRUE(dom.read_checked(box));

  state = false;
  renderer.render(dom.body(), component(check_box, BoxProps{&state}));
  EXPECT_FALSE(dom.read_checked(box));
}

VNode metatype_select(const std::string& chosen) {
  Children options;
  for (const char* v : {"human", "elf", "dwarf"}) {
    options.push_back(h("option", {attr("value", v)}, v));
  }
  return h("select", {id("kind"), value(chosen)}, std::move(options));
}

TEST(Select, TakesItsValueOnceItsOptionsExist) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), component(metatype_select, std::string("dwarf")));
  EXPECT_EQ(dom.read_value(dom.by_id("kind")), "dwarf");
  renderer.render(dom.body(), component(metatype_select, std::string("elf")));
  EXPECT_EQ(dom.read_value(dom.by_id("kind")), "elf");
}

TEST(Select, ItsChangeHandlerReadsTheUsersChoice) {
  MemoryDom dom;
  Renderer renderer(dom);
  std::string chosen = "human";
  std::vector<std::string> seen;
  auto view = [&] {
    Children options;
    for (const char* v : {"human", "elf"}) options.push_back(h("option", {attr("value", v)}, v));
    return h(
        "select",
        {id("kind"), value(chosen), on_change([&](const Event& e) { seen.push_back(e.value); })},
        std::move(options));
  };
  renderer.render(dom.body(), view());
  // "input" comes first and has no handler: the choice must survive it until "change".
  dom.choose(dom.by_id("kind"), "elf");
  EXPECT_EQ(seen, (std::vector<std::string>{"elf"}));
  // The handler kept the state as it was, so the field shows the state again.
  EXPECT_EQ(dom.read_value(dom.by_id("kind")), "human");
}

TEST(Attributes, AreSetChangedAndRemoved) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), h("button", {class_name("attr-btn"), disabled(true),
                                           attr("style", "color: red")}, "+"));
  const NodeId button = dom.by_tag("button").front();
  EXPECT_EQ(dom.html(button),
            "<button class=\"attr-btn\" disabled=\"\" style=\"color: red\">+</button>");

  renderer.render(dom.body(), h("button", {class_name("attr-btn active"), disabled(false)}, "+"));
  EXPECT_EQ(dom.by_tag("button").front(), button);
  EXPECT_EQ(dom.html(button), "<button class=\"attr-btn active\">+</button>");
}

TEST(Attributes, TheNamedOnesAreWrittenAsAttributes) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(),
                  h("div", {}, {h("label", {attr("for", "n")}, "Name"),
                                h("input", {id("n"), type("text"), attr("list", "s"),
                                            attr("placeholder", "who?")}),
                                h("option", {selected(true)}, "x")}));
  EXPECT_EQ(dom.html(),
            "<body><div><label for=\"n\">Name</label>"
            "<input id=\"n\" type=\"text\" list=\"s\" placeholder=\"who?\">"
            "<option selected=\"selected\">x</option></div></body>");
}

}  // namespace
}  // namespace mg::ui
