// Where the router runs a call: library commands one at a time in the order sent, the others
// on the bounded shared pool; and every call is answered once, also when no thread can be had.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <iostream>
#include <latch>
#include <mutex>
#include <vector>

#include "router_fixture.h"

namespace mg::host {
namespace {

using namespace std::chrono_literals;
using testing_router::Harness;

// The answer to come of a call the router knows.
std::future<Answer> send(const RouterSetup& setup, std::string command, std::string arguments) {
  auto answer = testing_router::send(setup, std::move(command), std::move(arguments));
  EXPECT_TRUE(answer.has_value());
  return answer ? std::move(*answer) : std::future<Answer>();
}

// The notes taken by the library command below, and whether two ever ran at once.
std::mutex notes_mutex;
std::vector<int> notes;
std::atomic<int> noting = 0;
std::atomic<bool> overlapped = false;

struct NoteArguments {
  int n = 0;
};
template <::mg::json::RecordOf<NoteArguments> R, class Visit>
void visit_fields(R& args, Visit&& visit) {
  visit("n", args.n);
}

Result<Reply> take_note(AppHandle&, const NoteArguments& args) {
  if (++noting > 1) overlapped = true;
  {
    std::lock_guard lock(notes_mutex);
    notes.push_back(args.n);
  }
  --noting;
  return Reply{nlohmann::json(nullptr)};
}

// Stands for a command that waits for the user in a file dialog.
std::promise<void> dialog_closed;
std::shared_future<void> dialog_closed_future = dialog_closed.get_future().share();

Result<Reply> wait_in_dialog(AppHandle&, const NoArguments&) {
  dialog_closed_future.wait();
  return Reply{nlohmann::json(nullptr)};
}

TEST(CommandRouter, LibraryCallsRunOneAtATimeInOrderSentWhileDialogsWait) {
  Harness harness({command_entry<wait_in_dialog>("import_character_file"),
                   command_entry<take_note>("save_character", Lane::library)});
  std::vector<std::future<Answer>> dialogs;
  for (int i = 0; i < 70; ++i) {
    dialogs.push_back(send(harness.setup(), "import_character_file", "{}"));
  }
  std::vector<std::future<Answer>> saves;
  for (int i = 0; i < 500; ++i) {
    saves.push_back(send(harness.setup(), "save_character", R"({"n":)" + std::to_string(i) + "}"));
  }
  bool saves_answered = true;
  for (auto& save : saves) {
    saves_answered = saves_answered && save.wait_for(30s) == std::future_status::ready;
  }
  const bool dialogs_waiting = dialogs.front().wait_for(0s) != std::future_status::ready;
  dialog_closed.set_value();
  for (auto& dialog : dialogs) {
    ASSERT_EQ(dialog.wait_for(30s), std::future_status::ready);
    EXPECT_TRUE(dialog.get().ok);
  }
  ASSERT_TRUE(saves_answered) << "a waiting dialog held a save up";
  EXPECT_TRUE(dialogs_waiting);
  for (auto& save : saves) EXPECT_TRUE(save.get().ok);
  std::lock_guard lock(notes_mutex);
  ASSERT_EQ(notes.size(), 500u);
  for (int i = 0; i < 500; ++i) ASSERT_EQ(notes[i], i);
  EXPECT_FALSE(overlapped);
}

TEST(CommandRouter, ACallThatNoThreadCanTakeIsAnsweredAtOnceWithTheReason) {
  const auto refuse = [](std::function<void()>) -> Status {
    return Error{"Resource temporarily unavailable"};
  };
  WorkerPool pool(2, 4, 30s, refuse);
  WorkerPool lane(1, 1, 30s, refuse);
  testing_router::NoServices services;
  AppHandle app{services, services, services};
  const auto table = testing_router::recording_table();
  const RouterSetup setup{table, app, pool, lane};
  for (const char* command : {"list_characters", "print_character_sheet"}) {
    std::vector<Answer> answers;
    PageCall call{command, "{}", [&](Answer a) { answers.push_back(std::move(a)); }};
    EXPECT_TRUE(command_router(setup, call)) << command;
    ASSERT_EQ(answers.size(), 1u) << command;
    EXPECT_FALSE(answers[0].ok);
    EXPECT_EQ(answers[0].text, std::string("command \"") + command +
                                   "\" could not be started: Resource temporarily unavailable");
  }
}

// Sends 2,000 calls at once with the system allowing this process almost no threads, and
// leaves with code 0 only when each call was answered exactly once.
[[noreturn]] void burst_under_a_process_limit() {
  // The limit binds only a user without the right to exceed it; root gives that up first.
  if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
    std::cerr << "cannot leave root\n";
    std::exit(2);
  }
  const rlimit few{6, 6};
  if (setrlimit(RLIMIT_NPROC, &few) != 0) std::exit(3);
  constexpr int kCalls = 2000;
  std::vector<std::atomic<int>> answers(kCalls);
  std::latch all_answered(kCalls);
  {
    Harness harness;
    const char* commands[] = {"save_character", "list_characters", "print_character_sheet",
                              "export_foundry_json"};
    for (int i = 0; i < kCalls; ++i) {
      PageCall call{commands[i % 4], "{}", [&answers, &all_answered, i](Answer) {
                      ++answers[i];
                      all_answered.count_down();
                    }};
      if (!command_router(harness.setup(), call)) std::exit(4);
    }
    all_answered.wait();
  }
  for (const auto& count : answers) {
    if (count != 1) std::exit(5);
  }
  std::cerr << "every call answered once\n";
  std::exit(0);
}

TEST(CommandRouterDeathTest, ABurstUnderALowProcessLimitIsAnsweredAndTheProcessLives) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(burst_under_a_process_limit(), ::testing::ExitedWithCode(0),
              "every call answered once");
}

}  // namespace
}  // namespace mg::host
