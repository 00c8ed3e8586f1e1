// Attributes versus the live properties `value` and `checked`.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/hooks.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"

namespace mg::ui {
namespace {

// The int props are ignored; the component only hosts the state. Each input event stores the typed
// text, and the re-render passes it back through value().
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
  // The baseline is taken after the first render, so any write made while mounting is not counted.
  const int writes = dom.value_writes();

  // After each key the state equals what the field already holds, so the re-render must leave the
  // write counter unchanged.
  dom.type(field, "Ashe");
  dom.type(field, "Ashen");

  EXPECT_EQ(dom.read_value(field), "Ashen");
  EXPECT_EQ(dom.value_writes(), writes) << "a value equal to the live one must not be written";
}

VNode fixed_field(const int&) {
  // State that ignores the input: the field must keep showing it.
  return h("input", {id("fixed"), value("locked"), on_input([] {})});
}

// The handler ignores the input, yet after typing the field must read "locked" again: the rendered
// value is put back over what the user typed.
TEST(ControlledInput, ShowsTheStateAgainWhenTheHandlerKeepsIt) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), component(fixed_field, 0));
  dom.type(dom.by_id("fixed"), "typed");
  EXPECT_EQ(dom.read_value(dom.by_id("fixed")), "locked");
}

// A state that stores blank text as nothing, as a record's optional text does.
bool blank_is_nothing(std::string_view held, std::string_view rendered) {
  // This is true only when the rendered text is empty and the held text is empty or all spaces.
  // For example, ("  ", "") gives true, (" a", "") gives false, and a tab counts as not blank.
  return rendered.empty() && held.find_first_not_of(' ') == std::string_view::npos;
}

struct StoredText {
  std::string* stored;
  bool operator==(const StoredText&) const = default;
};

// Blank input is stored as "" and anything else as typed; the state is then set to the stored
// text.
VNode optional_text_field(const StoredText& props) {
  auto [text, set_text] = use_state<std::string>("");
  return h("input", {id("spec"), value(text, blank_is_nothing),
                     on_input([set = set_text, stored = props.stored](const Event& e) {
                       // Passing "" as the rendered text makes this ask only whether the typed
                       // text is all spaces.
                       const bool blank = blank_is_nothing(e.value, "");
                       *stored = blank ? "" : e.value;
                       set(*stored);
                     })});
}

// Trace: the first key " " stores "" and renders "". The field keeps " " because blanks match
// nothing. From " S" on, the state equals the field, so no key causes a write.
TEST(ControlledInput, KeepsATypedTextOfTheSameMeaningKeyByKey) {
  MemoryDom dom;
  Renderer renderer(dom);
  std::string stored = "unset";
  renderer.render(dom.body(), component(optional_text_field, StoredText{&stored}));
  const NodeId field = dom.by_id("spec");
  const int writes = dom.value_writes();
  const std::string typed = " Sprint ";
  for (std::size_t n = 1; n <= typed.size(); ++n) {
    dom.type(field, typed.substr(0, n));
    EXPECT_EQ(dom.read_value(field), typed.substr(0, n)) << "after " << n << " keys";
  }
  EXPECT_EQ(stored, " Sprint ");
  EXPECT_EQ(dom.value_writes(), writes) << "the field already showed each text";

  // Cleared to blanks again: stored as nothing, and the blanks stay in the field.
  dom.type(field, "  ");
  EXPECT_EQ(stored, "");
  EXPECT_EQ(dom.read_value(field), "  ");
}

struct ShownText {
  std::string text;
  bool operator==(const ShownText&) const = default;
};

VNode shown_text_field(const ShownText& props) {
  return h("input", {id("shown"), value(props.text, blank_is_nothing), on_input([] {})});
}

// Trace: "   " stays because blanks match the empty state. "Rifles" does not match, so the field
// returns to "". New props write "Pistols".
TEST(ControlledInput, ATextOfAnotherMeaningIsWrittenOverWhatTheFieldHolds) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(dom.body(), component(shown_text_field, ShownText{""}));
  const NodeId field = dom.by_id("shown");
  dom.type(field, "   ");
  EXPECT_EQ(dom.read_value(field), "   ") << "blanks mean what the state holds";
  dom.type(field, "Rifles");
  EXPECT_EQ(dom.read_value(field), "") << "a handler that keeps the state shows it again";
  renderer.render(dom.body(), component(shown_text_field, ShownText{"Pistols"}));
  EXPECT_EQ(dom.read_value(field), "Pistols");
  renderer.render(dom.body(), component(shown_text_field, ShownText{"Pistols"}));
  // This baseline is taken after renders that already showed "Pistols", so the next render with
  // the same text must add no write.
  const int writes = dom.value_writes();
  renderer.render(dom.body(), component(shown_text_field, ShownText{"Pistols"}));
  EXPECT_EQ(dom.value_writes(), writes) << "an unchanged value is not written again";
}

struct BoxProps {
  bool* state;
  bool operator==(const BoxProps&) const = default;
};

// The change handler does nothing, so whether the box is ticked comes only from *props.state.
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
  // The props are the same pointer as before, yet the test expects this render to tick the box
  // again. The rendered checked is compared with the live one, not only with the last render.
  renderer.render(dom.body(), component(check_box, BoxProps{&state}));
  EXPECT_TRUE(dom.read_checked(box));

  state = false;
  renderer.render(dom.body(), component(check_box, BoxProps{&state}));
  EXPECT_FALSE(dom.read_checked(box));
}

// The select's value is passed alongside its option children. As the in-memory document shows, a
// value written before matching options exist chooses nothing.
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
  // The view captures chosen and seen by reference. The handler records the user's choice but
  // never changes chosen.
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

// disabled(true) is written as an empty attribute. In the second render, disabled(false) and the
// missing style both remove their attributes, and the same button node is kept.
TEST(Attributes, AreSetChangedAndRemoved) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(
      dom.body(),
      h("button", {class_name("attr-btn"), disabled(true), attr("style", "color: red")}, "+"));
  const NodeId button = dom.by_tag("button").front();
  EXPECT_EQ(dom.html(button),
            "<button class=\"attr-btn\" disabled=\"\" style=\"color: red\">+</button>");

  renderer.render(dom.body(), h("button", {class_name("attr-btn active"), disabled(false)}, "+"));
  EXPECT_EQ(dom.by_tag("button").front(), button);
  EXPECT_EQ(dom.html(button), "<button class=\"attr-btn active\">+</button>");
}

// Changes among many attributes: the first ones, the later ones and both at once.
TEST(Attributes, ManyAreSetChangedAndRemovedWhereverTheyStand) {
  struct Pair {
    Name name;
    std::string text;
  };
  using Pairs = std::vector<Pair>;
  struct Case {
    const char* name;
    Pairs before;
    Pairs after;
    const char* html;
  };
  // In each case the element keeps its existing attribute order, and new names are appended. For
  // example, "in another order" still prints id, class, title, and "one swapped" drops class and
  // adds lang after title.
  const Case cases[] = {
      {"one to four",
       {{"id", "a"}},
       {{"id", "a"}, {"class", "b"}, {"title", "c"}, {"lang", "d"}},
       "<p id=\"a\" class=\"b\" title=\"c\" lang=\"d\">x</p>"},
      {"four to one",
       {{"id", "a"}, {"class", "b"}, {"title", "c"}, {"lang", "d"}},
       {{"lang", "d"}},
       "<p lang=\"d\">x</p>"},
      {"the last one changed, the third removed",
       {{"id", "a"}, {"class", "b"}, {"title", "c"}, {"lang", "d"}},
       {{"id", "a"}, {"class", "b"}, {"lang", "e"}},
       "<p id=\"a\" class=\"b\" lang=\"e\">x</p>"},
      {"the first removed, a later one kept",
       {{"id", "a"}, {"class", "b"}, {"title", "c"}},
       {{"class", "b"}, {"title", "z"}},
       "<p class=\"b\" title=\"z\">x</p>"},
      {"none to none", {}, {}, "<p>x</p>"},
      {"the same names, the first and the last changed",
       {{"id", "a"}, {"class", "b"}, {"title", "c"}, {"lang", "d"}},
       {{"id", "z"}, {"class", "b"}, {"title", "c"}, {"lang", "y"}},
       "<p id=\"z\" class=\"b\" title=\"c\" lang=\"y\">x</p>"},
      {"the same names in another order, one changed",
       {{"id", "a"}, {"class", "b"}, {"title", "c"}},
       {{"title", "c"}, {"id", "z"}, {"class", "b"}},
       "<p id=\"z\" class=\"b\" title=\"c\">x</p>"},
      {"as many names, one swapped for another",
       {{"id", "a"}, {"class", "b"}, {"title", "c"}},
       {{"id", "a"}, {"lang", "b"}, {"title", "c"}},
       "<p id=\"a\" title=\"c\" lang=\"b\">x</p>"},
  };
  for (const Case& c : cases) {
    const auto paragraph = [](const Pairs& pairs) {
      std::vector<Prop> props;
      for (const auto& [name, text] : pairs) props.push_back(attr(name, text));
      return h("p", std::move(props), "x");
    };
    MemoryDom dom;
    Renderer renderer(dom);
    renderer.render(dom.body(), paragraph(c.before));
    const NodeId p = dom.by_tag("p").front();
    renderer.render(dom.body(), paragraph(c.after));
    // Every case must patch the same p element rather than replace it.
    EXPECT_EQ(dom.by_tag("p").front(), p) << c.name;
    EXPECT_EQ(dom.html(p), c.html) << c.name;
  }
}

// for, list and placeholder are written as plain attributes. selected(true) is written as
// selected="selected", unlike disabled, which was written as "".
TEST(Attributes, TheNamedOnesAreWrittenAsAttributes) {
  MemoryDom dom;
  Renderer renderer(dom);
  renderer.render(
      dom.body(),
      h("div", {},
        {h("label", {attr("for", "n")}, "Name"),
         h("input", {id("n"), type("text"), attr("list", "s"), attr("placeholder", "who?")}),
         h("option", {selected(true)}, "x")}));
  EXPECT_EQ(dom.html(),
            "<body><div><label for=\"n\">Name</label>"
            "<input id=\"n\" type=\"text\" list=\"s\" placeholder=\"who?\">"
            "<option selected=\"selected\">x</option></div></body>");
}

}  // namespace
}  // namespace mg::ui

namespace mg::ui {
namespace {

// A field's live properties are kept apart from its attributes; they may come and go between
// renders of the same element, and what the user typed is still known once they come.
TEST(LiveProperties, ComeAndGoOnOneFieldBetweenRenders) {
  struct Step {
    const char* what;
    VNode (*view)();
    const char* shown;
    bool ticked;
    bool written;  // whether this render wrote the value
    bool routed;   // once routed, an element stays so
  };
  // In the step "an untick alone", no value prop is given, yet the field still shows "a": removing
  // the value prop leaves the live value as it was.
  const Step steps[] = {
      {"no live property", [] { return h("input", {id("f")}); }, "", false, false, false},
      {"a value",
       [] {
         return h("input", {id("f"), value("a")});
       },
       "a", false, true, true},
      {"the same value and a tick",
       [] {
         return h("input", {id("f"), value("a"), checked(true)});
       },
       "a", true, false, true},
      {"an untick alone",
       [] {
         return h("input", {id("f"), checked(false)});
       },
       "a", false, false, true},
      {"another value",
       [] {
         return h("input", {id("f"), value("b")});
       },
       "b", false, true, true},
  };
  MemoryDom dom;
  Renderer renderer(dom);
  for (const Step& step : steps) {
    const int writes = dom.value_writes();
    renderer.render(dom.body(), step.view());
    const NodeId field = dom.by_id("f");
    EXPECT_EQ(dom.read_value(field), step.shown) << step.what;
    EXPECT_EQ(dom.read_checked(field), step.ticked) << step.what;
    // Each step must make exactly one value write or none.
    EXPECT_EQ(dom.value_writes() - writes, step.written ? 1 : 0) << step.what;
    EXPECT_EQ(dom.routed(field), step.routed) << step.what;
  }
  // Typed with no handler: the field keeps the text, and a render of that text writes nothing.
  const int writes = dom.value_writes();
  dom.type(dom.by_id("f"), "bc");
  renderer.render(dom.body(), h("input", {id("f"), value("bc")}));
  EXPECT_EQ(dom.read_value(dom.by_id("f")), "bc");
  EXPECT_EQ(dom.value_writes(), writes);
}

}  // namespace
}  // namespace mg::ui
