// One event in each wizard page natively, on the in-memory document, with the shipped catalogue
// and a full record: typing in the page's first text field (or choosing in its first list), a
// spinner click on steps 4 and 6 and a gear add, each from the event to the patched document
// with fresh findings. The counter `ratio` relates each to typing into a plain field with its
// own echo, timed in the same iterations; the browser's share is in bench/pages. Typing again
// with a long record (100 gear lines, 100 contacts, 100 knowledge skills). Then opening
// steps 5 and 6 with a long record (100 gear lines, 100 contacts, 100 knowledge skills) beside
// the same step with one line of each, the module's share of bench/wizard/field_latency.mjs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "framework/component.h"
#include "framework/context.h"
#include "framework/hooks.h"
#include "framework/renderer.h"
#include "framework/testing/memory_dom.h"
#include "framework/testing/scripted_page.h"
#include "src/loader/game_data_provider.h"
#include "src/record/character_json.h"
#include "src/record/character_store.h"
#include "src/screens/wizard/frame/wizard_shell.h"
#include "src/ui_state/ui_state.h"
#include "tests/ui/rules/shipped_catalogue.h"

namespace mg::ui {
namespace {

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  std::abort();
}

SharedGameData shipped() {
  static const SharedGameData data = [] {
    auto read = testing_fixture::shipped_catalogue(MG_DATA_DIR);
    if (!read) fail(read.error());
    return std::make_shared<const GameData>(std::move(*read));
  }();
  return data;
}

CharacterState full_character() {
  std::ifstream in(MG_FULL_CHARACTER, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto record = read_character(nlohmann::json::parse(text));
  if (!record) fail(record.error());
  return std::move(*record);
}

struct Shown {
  SharedGameData catalogue;
  bool operator==(const Shown&) const = default;
};

VNode OpenWizard(const Shown& shown) {
  return provide(game_data_context(), shown.catalogue, {component(WizardShell)});
}

// The reference: a plain field whose input writes its text into a span beside it.
VNode PlainField() {
  const auto text = use_state(std::string());
  return h("div", {},
           {h("input", {type("text"), value(text.value),
                        on_input([set = text.set](const Event& e) { set(e.value); })}),
            h("span", {}, text.value)});
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class F>
double timed(F&& act) {
  const auto start = std::chrono::steady_clock::now();
  act();
  return seconds_since(start);
}

// The full record with `lines` of each list the long steps show.
CharacterState with_lines(std::size_t lines) {
  CharacterState record = full_character();
  record.contacts.assign(lines, record.contacts.front());
  record.knowledge_skills.assign(lines, record.knowledge_skills.front());
  for (auto& skill : record.knowledge_skills) skill.is_native_language = false;
  record.gear.assign(lines, record.gear.front());
  return record;
}

// The wizard open on `step` with the full record; `act` makes one event.
struct Wizard {
  ScriptedPage page;
  MemoryDom dom;
  Renderer renderer{dom};
  explicit Wizard(WizardStep step, CharacterState record = full_character()) {
    set_page(page);
    page.set_now("2026-03-01T12:00:00.000Z");
    character_store().replace_character(std::move(record));
    go_to_step(step);
    renderer.render(dom.body(), component(OpenWizard, Shown{shipped()}));
  }
  ~Wizard() {
    renderer.unmount();
    while (page.answer(nullptr)) {
    }
    go_to_step(WizardStep::Home);
    character_store().replace_character(CharacterState{});
  }
  // The first element below the step page for which `match` holds, in document order.
  NodeId first(NodeId from, const std::function<bool(NodeId)>& match) const {
    for (NodeId child : dom.children(from)) {
      if (match(child)) return child;
      if (NodeId found = first(child, match); found != kNoNode) return found;
    }
    return kNoNode;
  }
  NodeId in_page(const std::function<bool(NodeId)>& match) const {
    const auto pages = dom.by_class("step-content");
    if (pages.empty()) fail("no step page");
    NodeId found = first(pages.front(), match);
    if (found == kNoNode) fail("no such control on the page");
    return found;
  }
  bool is_text_field(NodeId node) const {
    const std::string tag = dom.tag(node);
    const auto kind = dom.attribute(node, "type");
    return tag == "textarea" || (tag == "input" && (!kind || *kind == "text"));
  }
};

enum class Kind { Typing, Choosing, Spinner, GearAdd };

// A new text each time, as the browser benchmark types: one more letter, back to one at 40.
std::string next_text(const std::string& text) { return text.size() >= 40 ? "a" : text + "a"; }

void BM_Event(benchmark::State& state, WizardStep step, Kind kind, std::size_t lines = 0) {
  Wizard wizard(step, lines == 0 ? full_character() : with_lines(lines));
  ScriptedPage plain_page;
  MemoryDom plain_dom;
  double reference = 0;
  double events = 0;
  std::string typed;
  std::string plain_typed;
  std::size_t turn = 0;
  {
    Renderer plain(plain_dom);
    plain.render(plain_dom.body(), component(PlainField));
    const NodeId plain_field = plain_dom.by_tag("input").front();
    for (auto _ : state) {
      set_page(wizard.page);
      double took = 0;
      switch (kind) {
        case Kind::Typing: {
          const NodeId field = wizard.in_page([&](NodeId n) { return wizard.is_text_field(n); });
          typed = next_text(typed);
          took = timed([&] { wizard.dom.type(field, typed); });
          break;
        }
        case Kind::Choosing: {
          // The next option of the page's first list, round the list.
          const NodeId list =
              wizard.in_page([&](NodeId n) { return wizard.dom.tag(n) == "select"; });
          const auto options = wizard.dom.children(list);
          const std::string value =
              wizard.dom.attribute(options.at(turn % options.size()), "value").value_or("");
          took = timed([&] { wizard.dom.choose(list, value); });
          break;
        }
        case Kind::Spinner: {
          // Up and down in turn on the page's first spinner whose two buttons are enabled.
          const NodeId up = wizard.in_page([&](NodeId n) {
            return wizard.dom.tag(n) == "button" && wizard.dom.text_content(n) == "+" &&
                   !wizard.dom.attribute(n, "disabled");
          });
          const auto buttons = wizard.dom.children(wizard.dom.parent(up));
          NodeId down = kNoNode;
          for (NodeId b : buttons) {
            const std::string label = wizard.dom.text_content(b);
            if (wizard.dom.tag(b) == "button" && (label == "-" || label == "\u2212")) down = b;
          }
          const NodeId press =
              (turn % 2 == 0 || down == kNoNode || wizard.dom.attribute(down, "disabled")) ? up
                                                                                           : down;
          took = timed([&] { wizard.dom.click(press); });
          break;
        }
        case Kind::GearAdd: {
          std::vector<NodeId> adds;
          for (NodeId b : wizard.dom.by_tag("button")) {
            if (wizard.dom.text_content(b) == "+ Add") adds.push_back(b);
          }
          const NodeId add = adds.at(turn % adds.size());
          took = timed([&] { wizard.dom.click(add); });
          break;
        }
      }
      state.SetIterationTime(took);
      events += took;
      set_page(plain_page);
      plain_typed = next_text(plain_typed);
      reference += timed([&] { plain_dom.type(plain_field, plain_typed); });
      // The automatic save runs as the page's timer would, outside the timed event.
      set_page(wizard.page);
      ++turn;
      if (turn % 20 == 19) wizard.page.advance(1000);
      while (wizard.page.answer(nullptr)) {
      }
    }
    plain.unmount();
  }
  set_page(wizard.page);
  const double iterations = static_cast<double>(state.iterations());
  state.counters["reference_us"] = reference * 1e6 / iterations;
  state.counters["ratio"] = events / reference;
}

// From step 1 to `step`: the render of the step page and its findings, with 100 lines and with
// one line of each list.
void BM_OpenStep(benchmark::State& state, WizardStep step) {
  double small = 0;
  double opened = 0;
  for (auto _ : state) {
    {
      Wizard wizard(WizardStep::Step1RoleHistory, with_lines(100));
      const double took = timed([&] { go_to_step(step); });
      state.SetIterationTime(took);
      opened += took;
    }
    Wizard wizard(WizardStep::Step1RoleHistory, with_lines(1));
    small += timed([&] { go_to_step(step); });
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["small_us"] = small * 1e6 / iterations;
  state.counters["ratio"] = opened / small;
}

using S = WizardStep;
BENCHMARK_CAPTURE(BM_Event, step1_typing, S::Step1RoleHistory, Kind::Typing)->UseManualTime();
BENCHMARK_CAPTURE(BM_Event, step2_choosing, S::Step2Priorities, Kind::Choosing)->UseManualTime();
BENCHMARK_CAPTURE(BM_Event, step3_typing, S::Step3Qualities, Kind::Typing)->UseManualTime();
BENCHMARK_CAPTURE(BM_Event, step4_typing, S::Step4Customization, Kind::Typing)->UseManualTime();
BENCHMARK_CAPTURE(BM_Event, step4_spinner, S::Step4Customization, Kind::Spinner)->UseManualTime();
BENCHMARK_CAPTURE(BM_Event, step5_typing, S::Step5Gear, Kind::Typing)->UseManualTime();
BENCHMARK_CAPTURE(BM_Event, step5_gear_add, S::Step5Gear, Kind::GearAdd)->UseManualTime();
BENCHMARK_CAPTURE(BM_Event, step6_typing, S::Step6Finishing, Kind::Typing)->UseManualTime();
BENCHMARK_CAPTURE(BM_Event, step6_spinner, S::Step6Finishing, Kind::Spinner)->UseManualTime();
BENCHMARK_CAPTURE(BM_Event, step1_typing_long, S::Step1RoleHistory, Kind::Typing, 100)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_Event, step3_typing_long, S::Step3Qualities, Kind::Typing, 100)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_Event, step5_typing_long, S::Step5Gear, Kind::Typing, 100)->UseManualTime();
BENCHMARK_CAPTURE(BM_Event, step6_typing_long, S::Step6Finishing, Kind::Typing, 100)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_OpenStep, step5_long, S::Step5Gear)->UseManualTime();
BENCHMARK_CAPTURE(BM_OpenStep, step6_long, S::Step6Finishing)->UseManualTime();

}  // namespace
}  // namespace mg::ui
