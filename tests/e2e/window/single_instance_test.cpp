// The program started a second time while it runs: the second copy writes nothing and ends, and
// the first goes on as before. On one session bus the second asks the first to show its window;
// without a shared bus the library's lock stops it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app_window_test.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;
using SingleInstanceTest = AppWindowTest;

// Every file below the test's folder but the error streams, with its content: what a copy that
// writes anything would change.
std::map<std::string, std::string> files_below(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("stderr") || entry.is_socket()) continue;
    const auto relative = std::filesystem::relative(entry.path(), dir).string();
    files[relative] = entry.is_regular_file() ? read_text_file(entry.path()) : "(folder)";
  }
  return files;
}

// A session bus of the test's own, as a desktop session has one.
class SessionBus {
 public:
  explicit SessionBus(const std::filesystem::path& dir)
      : socket_(dir / "session-bus"),
        daemon_(ChildProcess::start(
            {"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + socket_.string()}, {},
            dir / "stderr-bus.txt")) {}

  // The bus's address once it answers, else nothing.
  std::string address() {
    if (!daemon_.ok()) return {};
    for (auto end = std::chrono::steady_clock::now() + kStepBound;
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms)) {
      if (std::filesystem::exists(socket_)) return "unix:path=" + socket_.string();
    }
    return {};
  }

 private:
  std::filesystem::path socket_;
  Result<ChildProcess> daemon_;
};

// Saves one character from the page and answers the library's listing.
std::string save_script(const std::string& id) {
  return R"js((async () => {
    const summary = { id: ')js" +
         id + R"js(', name: 'Ash', metatype: 'Elf', archetype: 'Face',
                      last_modified: '', file_path: '' };
    await window.marrowgate.invoke('save_character', { character: { id: summary.id }, summary });
    return (await window.marrowgate.invoke('list_characters', null)).map((entry) => entry.id);
  })())js";
}

TEST_F(SingleInstanceTest, ASecondCopyWritesNothingAndTheFirstGoesOn) {
  SessionBus shared_bus(dir_);
  SessionBus other_bus(dir_ / "tmp");
  const std::string shared = shared_bus.address();
  ASSERT_FALSE(shared.empty()) << read_text_file(dir_ / "stderr-bus.txt");
  const struct {
    const char* what;
    std::string first_bus;  // empty: a bus address that leads nowhere
    std::string second_bus;
    int exit_code;
    const char* error_line;
  } cases[] = {
      {"one session bus: the first copy's window is raised", shared, shared, 0, ""},
      {"no session bus: the library's lock", "", "", 101,
       "the library is open in another window\n"},
      {"a session bus each: the library's lock", shared, other_bus.address(), 101,
       "the library is open in another window\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir_ / "data");
    auto running = launch(c.first_bus);
    ASSERT_TRUE(running.has_value());
    auto listed = running->inspector->evaluate(save_script("first"), kStepBound);
    ASSERT_TRUE(listed.ok()) << listed.error();
    ASSERT_EQ(*listed, nlohmann::json::array({"first"}));
    running->x.clear_input_focus();
    ASSERT_NE(running->x.input_focus(), running->window.id);
    const auto before = files_below(dir_);

    auto second = start_app(free_local_port(), c.second_bus, dir_ / "stderr-second.txt");
    ASSERT_TRUE(second.ok()) << second.error();
    EXPECT_EQ(second->wait_for_exit(kStepBound), c.exit_code);
    EXPECT_EQ(read_text_file(dir_ / "stderr-second.txt"), c.error_line);
    EXPECT_EQ(files_below(dir_), before);
    if (c.exit_code == 0) {
      // Raising a window with no window manager gives it the keyboard focus.
      auto until = std::chrono::steady_clock::now() + kStepBound;
      while (running->x.input_focus() != running->window.id &&
             std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(20ms);
      }
      EXPECT_EQ(running->x.input_focus(), running->window.id);
    }

    ASSERT_TRUE(running->app.running());
    listed = running->inspector->evaluate(save_script("later"), kStepBound);
    ASSERT_TRUE(listed.ok()) << listed.error();
    EXPECT_EQ(*listed, nlohmann::json::array({"first", "later"}));
    const auto index = data_files("library.json");
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(read_text_file(index.front())).size(), 2u);
    running->x.request_close(running->window.id);
    EXPECT_EQ(running->app.wait_for_exit(kStepBound), 0) << read_text_file(dir_ / "stderr.txt");
  }
}

}  // namespace
}  // namespace mg::test
