// A bounded stress run of the real program: random clicks, keys, wheel turns, reloads and host
// calls (file dialogs closed with Escape among them) on every screen, with WebKit's remote
// inspector attached and without it, on the machine as it is and under a load of one busy loop
// per core. Every end of the program that nobody asked for is counted, with its signal or exit
// status, and new lines of the kernel log about faults or traps are shown. The time is split
// evenly over the four modes: short by default, longer by hand with `--seconds=N`; `--app=PATH`
// runs another build of the program, `--mode=NAME` only the modes whose names (as the run prints
// them) start with NAME: "inspector, loaded" one, "no inspector" both without the inspector.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>

namespace {
std::string stress_app = MG_APP_EXECUTABLE_BUILT;
int stress_seconds = 120;
std::string stress_only;  // the start of the names of the modes to run; all four when empty
}  // namespace

#define MG_APP_EXECUTABLE ::stress_app
#include "app_window_test.h"
#include "cpu_load.h"
#include "desktop.h"
#include "kernel_log.h"
#include "page_script.h"
#include "stress_modes.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Tally {
  int launches = 0;
  int actions = 0;
  std::vector<std::string> ends;  // the program's ends nobody asked for
};

const char* const kKeys[] = {"Tab",   "shift+Tab", "Return", "space",     "Escape", "Up",
                             "Down",  "Left",      "Right",  "BackSpace", "Home",   "End",
                             "Prior", "Next",      "a",      "Z",         "7",      "ctrl+a"};

// A random control of the current screen clicked, or a field focused, by the page's own hand.
constexpr const char* kPressSomething = R"js((() => {
  const all = [...document.querySelectorAll('button, a, input, select, textarea, [tabindex],'
                                            + ' .stepper-step, .character-card')];
  const one = all[Math.floor(Math.random() * all.length)];
  if (!one) return 'nothing';
  if (one.matches('input, textarea')) one.focus(); else one.click();
  return one.tagName;
})())js";

constexpr const char* kCallBurst = R"js(Promise.all([...Array(20)].map((_, i) =>
    window.marrowgate.invoke(i % 2 ? 'list_characters' : 'No_such_command', null)
        .then(() => 'ok', () => 'refused'))).then((all) => all.length))js";

class StressTest : public AppWindowTest {
 protected:
  void SetUp() override {
    AppWindowTest::SetUp();
    // Whatever the program opens for the user (a folder, a link) goes to a program that does
    // nothing, not to a browser on the test's display.
    std::filesystem::create_directories(dir_ / "data" / "applications");
    std::filesystem::create_directories(dir_ / ".config");
    std::ofstream(dir_ / "data" / "applications" / "stress-open.desktop")
        << "[Desktop Entry]\nType=Application\nName=stress open\nExec=true %u\n"
           "MimeType=x-scheme-handler/http;x-scheme-handler/https;inode/directory;text/html;\n";
    std::ofstream(dir_ / ".config" / "mimeapps.list")
        << "[Default Applications]\nx-scheme-handler/http=stress-open.desktop\n"
           "x-scheme-handler/https=stress-open.desktop\ninode/directory=stress-open.desktop\n"
           "text/html=stress-open.desktop\n";
  }

  struct Session {
    ChildProcess app;
    XDisplay x;
    XWindowId window;
    std::unique_ptr<Inspector> inspector;
  };

  std::optional<Session> start(const Mode& mode) {
    const int port = mode.inspector ? free_local_port() : 0;
    auto app = start_app(port);
    auto x = XDisplay::open(xvfb_->display());
    if (!app.ok() || !x.ok()) return std::nullopt;
    const auto window = wait_for_main_window(*x, kStepBound);
    if (!window) return Session{std::move(*app), std::move(*x), 0, nullptr};
    Session session{std::move(*app), std::move(*x), window->id, nullptr};
    if (mode.inspector) {
      auto inspector = Inspector::connect(port, kStepBound);
      if (inspector.ok() && wait_for_start_page(**inspector, kStepBound)) {
        session.inspector = std::move(*inspector);
      }
    }
    return session;
  }

  void x_input(const std::vector<std::string>& arguments) {
    // A window that went away meanwhile fails the tool, which is no finding of its own.
    (void)xdotool(xvfb_->display(), arguments, dir_ / "xdotool.txt");
  }

  // A window other than the program's main one (a file dialog, a message box); 0 for none.
  XWindowId dialog(Session& session) {
    for (const TopLevelWindow& window : session.x.viewable_windows()) {
      if (window.id != session.window) return window.id;
    }
    return 0;
  }

  // The page's answer, or nothing when the inspector could not get it (a reload meanwhile).
  std::optional<nlohmann::json> evaluate(Session& session, const std::string& script,
                                         std::chrono::milliseconds bound = 10s) {
    if (!session.inspector) return std::nullopt;
    auto value = session.inspector->evaluate(script, bound);
    if (value.ok()) return *value;
    return std::nullopt;
  }

  // A host call that opens a file dialog, which is then closed with Escape, as a user does.
  void import_and_escape(Session& session, std::mt19937& random) {
    if (!evaluate(session,
                  "(window.stressImport = window.marrowgate.invoke("
                  "'import_character_file', null).then(() => 'ok', String), true)")) {
      return;
    }
    XWindowId chooser = 0;
    holds_within(10s, [&] { return (chooser = dialog(session)) != 0 || !session.app.running(); });
    if (chooser == 0) return;
    user_pause(random);
    x_input({"windowfocus", "--sync", std::to_string(chooser), "key", "Escape"});
    holds_within(10s, [&] { return dialog(session) == 0 || !session.app.running(); });
    evaluate(session, "window.stressImport");
  }

  void act(Session& session, std::mt19937& random, const Mode& mode) {
    const auto pick = [&](int below) {
      return std::uniform_int_distribution<>(0, below - 1)(random);
    };
    const std::string window = std::to_string(session.window);
    const std::string x = std::to_string(pick(1280));
    const std::string y = std::to_string(pick(800));
    const XWindowId open_dialog = dialog(session);
    const std::string focus = std::to_string(open_dialog != 0 ? open_dialog : session.window);
    const int roll = pick(mode.inspector ? 100 : 70);
    if (roll < 22) {
      x_input({"mousemove", "--window", window, x, y, "click", "1"});
    } else if (roll < 25) {
      x_input({"mousemove", "--window", window, x, y, "click", "--repeat", "2", "1"});
    } else if (roll < 47) {
      x_input({"windowfocus", "--sync", focus, "key", kKeys[pick(std::size(kKeys))]});
    } else if (roll < 52) {
      x_input({"windowfocus", "--sync", focus, "type", "--delay", "20", "Ash 42"});
    } else if (roll < 62) {
      x_input({"mousemove", "--window", window, x, y, "click", "--repeat",
               std::to_string(1 + pick(5)), pick(2) ? "4" : "5"});
    } else if (roll < 66) {
      if (open_dialog != 0) x_input({"windowfocus", "--sync", focus, "key", "Escape"});
    } else if (roll < 70) {
      user_pause(random);
    } else if (roll < 84) {
      evaluate(session, kPressSomething);
    } else if (roll < 86) {
      evaluate(session, "(location.reload(), true)", 3s);
      if (session.inspector) wait_for_start_page(*session.inspector, 20s);
    } else if (roll < 92) {
      import_and_escape(session, random);
    } else if (roll < 97) {
      evaluate(session, kCallBurst);
    } else {
      evaluate(session, page_script("await newCharacter('Stress " + x + "'); return true;"));
    }
  }

  // Runs the mode for `period`, starting the program again after each end nobody asked for.
  Tally run(const Mode& mode, std::chrono::seconds period, std::mt19937& random) {
    Tally tally;
    std::optional<CpuLoad> load;
    if (mode.loaded) load.emplace(period + 60s);
    const auto end = Clock::now() + period;
    while (Clock::now() < end) {
      auto session = start(mode);
      ++tally.launches;
      if (!session) {
        tally.ends.push_back("could not start the program");
        break;
      }
      while (session->window != 0 && session->app.running() && Clock::now() < end) {
        act(*session, random, mode);
        ++tally.actions;
      }
      if (session->app.running()) {
        if (session->window != 0) session->x.request_close(session->window);
        // A dialog left open keeps the window from closing at once: it is closed too.
        holds_within(
            kStepBound,
            [&] {
              if (const XWindowId open = dialog(*session)) session->x.request_close(open);
              return !session->app.running();
            },
            500ms);
      }
      const auto status = session->app.wait_for_exit(kStepBound);
      const int signal = session->app.end_signal();
      if (signal != 0 || status != 0) {
        std::string what = signal != 0 ? "signal " + std::to_string(signal)
                           : status    ? "exit status " + std::to_string(*status)
                                       : "no end within the bound after a close";
        tally.ends.push_back(what + ", after " + std::to_string(tally.actions) +
                             " actions: " + read_text_file(dir_ / "stderr.txt").substr(0, 2000));
      }
    }
    return tally;
  }
};

TEST_F(StressTest, TheProgramSurvivesRandomInputInEveryMode) {
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  const auto faults_before = kernel_faults().size();
  const std::vector<Mode> modes = modes_named(stress_only);
  ASSERT_FALSE(modes.empty()) << "no mode is named " << stress_only;
  const auto period =
      std::chrono::seconds(std::max(stress_seconds / static_cast<int>(modes.size()), 10));
  int ends = 0;
  for (const Mode& mode : modes) {
    const auto started = Clock::now();
    const Tally tally = run(mode, period, random);
    const double minutes = std::chrono::duration<double>(Clock::now() - started).count() / 60;
    std::cout << "stress [" << mode.name() << "] " << minutes << " min, " << tally.actions
              << " actions, " << tally.launches << " launches, " << tally.ends.size()
              << " unasked ends (seed " << seed << ")\n";
    for (const std::string& what : tally.ends) std::cout << "  ended: " << what << '\n';
    ends += static_cast<int>(tally.ends.size());
  }
  print_new_kernel_faults(faults_before, kernel_faults());
  EXPECT_EQ(ends, 0) << "the program ended unasked; seed " << seed;
}

}  // namespace
}  // namespace mg::test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  stress_seconds = std::atoi(mg::test::argument_value(argc, argv, "seconds", "120").c_str());
  stress_app = mg::test::argument_value(argc, argv, "app", stress_app);
  stress_only = mg::test::argument_value(argc, argv, "mode", "");
  return RUN_ALL_TESTS();
}
