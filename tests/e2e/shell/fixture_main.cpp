// A page module for the browser tests: the real page start, plus entries through which a test
// moves the UI store, makes the module panic or catch, and sends host calls. Answers are pushed
// onto `window.__answers` as { string, json }.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <stdexcept>
#include <string>

#include "framework/panic.h"
#include "src/host_invoke/args.h"
#include "src/host_invoke/invoke.h"
#include "src/page_start/page_start.h"
#include "src/store/ui/ui_state.h"

namespace {

using emscripten::val;
using namespace mg::ui;

void record(const Answer& answer) {
  val entry = val::object();
  entry.set("string", is_error_text(answer));
  entry.set("json", answer.dump());
  val::global("__answers").call<void>("push", entry);
}

void go_to(int step) {
  run_entry("goToStep", [step] { go_to_step(static_cast<WizardStep>(step)); });
}

// An exception thrown and caught inside the module: the page goes on.
std::string catch_inside(std::string message) {
  try {
    throw std::runtime_error(message);
  } catch (const std::exception& error) {
    return std::string("caught: ") + error.what();
  }
}

// An exception that escapes an entry: a panic.
void throw_out(std::string message) {
  run_entry("throwOut", [&] { throw std::runtime_error(message); });
}

void invoke_json(std::string command, std::string args) {
  invoke(command, nlohmann::json::parse(args, nullptr, false), record);
}

// A save whose records hold empty texts, an empty list and a single-precision number.
void save_with_empty_values() {
  const nlohmann::json character = {{"id", "c1"},
                                    {"meta", {{"name", ""}, {"table_comfort", nlohmann::json::array()}}},
                                    {"essence_cost", 0.1f}};
  const nlohmann::json summary = {{"id", "c1"}, {"name", ""}, {"last_modified", ""},
                                  {"file_path", ""}};
  invoke("save_character", to_args(SaveArgs{character, summary}), record);
}

}  // namespace

EMSCRIPTEN_BINDINGS(marrowgate_e2e_fixture) {
  emscripten::function("goToStep", &go_to);
  emscripten::function("catchInside", &catch_inside);
  emscripten::function("throwOut", &throw_out);
  emscripten::function("invokeJson", &invoke_json);
  emscripten::function("saveWithEmptyValues", &save_with_empty_values);
}

int main() { start_page(); }
