#pragma once
// A router over the eight command names and argument specs whose commands only count their runs,
// with a synchronous helper to call it. Summaries are read by the library's own reader.

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host/library/character_summary.h"
#include "host/router/router.h"

namespace mg::host {

namespace testing_router {

// Every command of the recording table counts its runs here.
inline std::atomic<int> runs = 0;

inline Result<Reply> record_run(AppHandle&, const CallArgs&) {
  ++runs;
  return Reply{nlohmann::json(nullptr)};
}

// The names, argument specs and lanes of the eight commands.
inline std::vector<CommandEntry> recording_table() {
  using enum ArgKind;
  return {
      {"list_characters", {}, record_run, Lane::library},
      {"load_character", {{"id", Text}}, record_run, Lane::library},
      {"save_character", {{"character", AnyJson}, {"summary", Summary}}, record_run, Lane::library},
      {"delete_character", {{"id", Text}}, record_run, Lane::library},
      {"import_character_file", {}, record_run},
      {"export_character_file", {{"character", AnyJson}, {"defaultName", Text}}, record_run},
      {"export_foundry_json",
       {{"character", AnyJson}, {"gameData", AnyJson}, {"defaultName", Text}},
       record_run},
      {"print_character_sheet", {{"character", AnyJson}, {"gameData", AnyJson}}, record_run},
  };
}

struct NoServices : PathService, DialogService, OpenerService {
  Result<std::filesystem::path> app_data_dir() override { return Error{"no paths in this test"}; }
  Result<std::optional<std::filesystem::path>> pick_file(const std::vector<FileFilter>&) override {
    return std::optional<std::filesystem::path>{};
  }
  Result<std::optional<std::filesystem::path>> save_file(const std::vector<FileFilter>&,
                                                         const std::string&) override {
    return std::optional<std::filesystem::path>{};
  }
  Result<bool> confirm(const Question&) override { return false; }
  Status open_path(const std::filesystem::path&) override { return {}; }
  Status open_url(std::string_view) override { return {}; }
};

// Sends a call without waiting for it, as the page does: its answer arrives on the future;
// nothing when the router does not know the name.
inline std::optional<std::future<Answer>> send(const RouterSetup& setup, std::string command,
                                               std::string arguments_json) {
  auto answered = std::make_shared<std::promise<Answer>>();
  std::future<Answer> answer = answered->get_future();
  PageCall call{std::move(command), std::move(arguments_json),
                [answered](Answer a) { answered->set_value(std::move(a)); }};
  if (!command_router(setup, call)) return std::nullopt;
  return answer;
}

// A router with its own pool, services and table.
class Harness {
 public:
  explicit Harness(std::vector<CommandEntry> table = recording_table())
      : table_(std::move(table)), setup_{table_, app_, pool_, lane_, read_summary_argument} {}

  // Routes one call; the answer when the name was found, nothing when it was not.
  std::optional<Answer> call(std::string command, std::string arguments_json) {
    auto answer = send(setup_, std::move(command), std::move(arguments_json));
    if (!answer) return std::nullopt;
    if (answer->wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
      return Answer{false, "no answer in time"};
    }
    return answer->get();
  }

  const RouterSetup& setup() const { return setup_; }

 private:
  NoServices services_;
  AppHandle app_{services_, services_, services_};
  std::vector<CommandEntry> table_;
  RouterSetup setup_;
  // The pools end first: their tasks use everything above.
  WorkerPool pool_{4, 64};
  WorkerPool lane_{1, 1};
};

}  // namespace testing_router
}  // namespace mg::host
