#pragma once
// A router over the command table whose commands only count their runs, with a synchronous helper
// to call it.

#include <any>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host/commands/commands.h"
#include "host/router/router.h"

namespace mg::host {

namespace testing_router {

// Every command of the recording table counts its runs here.
inline std::atomic<int> runs = 0;

inline Result<Reply> record_run(AppHandle&, const std::any&) {
  ++runs;
  return Reply{nlohmann::json(nullptr)};
}

// The command table (names, argument records, lanes) with every run replaced by the count.
inline std::vector<CommandEntry> recording_table() {
  std::vector<CommandEntry> table(command_table().begin(), command_table().end());
  for (CommandEntry& entry : table) entry.run = record_run;
  return table;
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
      : table_(std::move(table)), setup_{table_, app_, pool_, lane_} {}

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
