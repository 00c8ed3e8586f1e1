// A page module for the browser tests: the real page start, plus entries through which a test
// moves the UI store, makes the module panic or catch, and sends host calls. Answers are pushed
// onto `window.__answers` as { refused, json }: the answer's JSON text, or the refusal's text.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <stdexcept>
#include <string>

#include "framework/page.h"
#include "framework/panic.h"
#include "src/bridge/invoke.h"
#include "src/catalogue/game_data_writer.h"
#include "src/library/args.h"
#include "src/loader/load_game_data.h"
#include "src/page_start/page_start.h"
#include "src/record/character_json.h"
#include "src/screens/exports/export_args.h"
#include "src/ui_state/ui_state.h"

namespace {

using emscripten::val;
using namespace mg::ui;

void record(const Answer& answer) {
  val entry = val::object();
  entry.set("refused", !answer.ok());
  entry.set("json", answer ? answer->dump() : answer.error());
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
  const nlohmann::json character = {
      {"id", "c1"},
      {"meta", {{"name", ""}, {"table_comfort", nlohmann::json::array()}}},
      {"essence_cost", 0.1f}};
  const nlohmann::json summary = {
      {"id", "c1"}, {"name", ""}, {"last_modified", ""}, {"file_path", ""}};
  invoke("save_character", to_args(SaveArgs{character, summary}), record);
}

// Loads the shipped catalogue as the page does and sends it with a new record to be printed, as
// the finishing screen does; a catalogue that fails to load is recorded as its error text.
void print_with_shipped_catalogue() {
  load_game_data(page(), [](mg::Result<GameData> data) {
    if (!data) {
      record(Answer(mg::Error{data.error()}));
      return;
    }
    const nlohmann::json character = write_character(CharacterState{});
    const nlohmann::json game_data = write_game_data(*data);
    invoke("print_character_sheet", to_args(PrintSheetArgs{character, game_data}), record);
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(marrowgate_e2e_fixture) {
  emscripten::function("goToStep", &go_to);
  emscripten::function("catchInside", &catch_inside);
  emscripten::function("throwOut", &throw_out);
  emscripten::function("invokeJson", &invoke_json);
  emscripten::function("saveWithEmptyValues", &save_with_empty_values);
  emscripten::function("printWithShippedCatalogue", &print_with_shipped_catalogue);
}

int main() { start_page(); }
