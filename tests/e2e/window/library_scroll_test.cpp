// A library of 200 characters in the real window: the mouse wheel over the cards brings the last
// card into view, and the header with "Import" and "New Character" stays where it was.
#include <filesystem>
#include <fstream>
#include <thread>

#include "app_window_test.h"
#include "host/start/config.h"
#include "page_script.h"
#include "x_input.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;

constexpr int kCharacters = 200;

// Where the last card's first button and the two header buttons are, and whether a click at the
// centre of each reaches it.
constexpr const char* kPlaces = R"js((() => {
  const place = (element) => {
    const box = element.getBoundingClientRect();
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return { top: Math.round(box.top), bottom: Math.round(box.bottom), reached: element.contains(hit) };
  };
  const header = [...document.querySelectorAll('.header-actions button')];
  const last = document.querySelector('.character-card:last-child button');
  return { last: place(last), header: header.map(place), windowScroll: document.scrollingElement.scrollTop };
})())js";

// A library index of `count` entries (ids the page reads: UUIDs) in the program's data folder
// under `data_home`.
void write_library(const std::filesystem::path& data_home, int count) {
  const std::filesystem::path folder = data_home / std::string(host::kAppIdentifier) / "marrowgate";
  std::filesystem::create_directories(folder);
  nlohmann::json entries = nlohmann::json::array();
  for (int n = 0; n < count; ++n) {
    std::string id = std::to_string(n);
    id = "00000000-0000-4000-8000-" + std::string(12 - id.size(), '0') + id;
    entries.push_back({{"id", id},
                       {"name", "Runner " + std::to_string(n)},
                       {"metatype", "Ork"},
                       {"archetype", "Street Samurai"},
                       {"last_modified", "2026-12-15T21:30:00.000Z"},
                       {"file_path", ""}});
  }
  std::ofstream(folder / "library.json") << entries.dump(2);
}

// The wheel's downward turn, as X tells it (XTEST events, as a mouse sends them).
constexpr int kWheelDown = 5;

// Counts the wheel events the page receives (the web view may fold several notches into one);
// `viewSettled(events)` settles once it has received more than `events` and the view has come to
// rest: it scrolls on its own frames, and stands where it is from one frame to the next once it
// has arrived.
constexpr const char* kCountWheelEvents = R"js(
  window.wheelEvents = 0;
  addEventListener('wheel', (event) => { window.wheelEvents += event.isTrusted; }, true);
  window.viewSettled = async (events) => {
    await until(() => window.wheelEvents > events, 'the wheel');
    const place = () => document.querySelector('.character-card:last-child').getBoundingClientRect().top;
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    for (let last = place(); ; last = place()) {
      await frame();
      await frame();
      if (place() === last) return window.wheelEvents;
    }
  };
  return true;
)js";

using LibraryScrollTest = AppWindowTest;

TEST_F(LibraryScrollTest, TheWheelBringsTheLastOf200CardsIntoViewBelowAHeaderThatStays) {
  write_library(dir_ / "data", kCharacters);
  auto app = launch();
  ASSERT_TRUE(app.has_value());
  Inspector& page = *app->inspector;
  const std::string errors = (dir_ / "stderr.txt").string();

  const auto cards = [&page] {
    auto count = page.evaluate("document.querySelectorAll('.character-card').length", 2s);
    return count.ok() && count->is_number() ? count->get<int>() : -1;
  };
  for (auto end = std::chrono::steady_clock::now() + kStepBound;
       std::chrono::steady_clock::now() < end && cards() != kCharacters;) {
    std::this_thread::sleep_for(100ms);
  }
  ASSERT_EQ(cards(), kCharacters) << read_text_file(errors);
  auto before = page.evaluate(kPlaces, kStepBound);
  ASSERT_TRUE(before.ok()) << before.error();
  ASSERT_GT((*before)["last"]["top"].get<int>(), 800) << "the last card starts out of sight";
  for (const auto& button : (*before)["header"])
    EXPECT_TRUE(button["reached"].get<bool>()) << *before;

  XInput input(xvfb_->display(), app->window.id, dir_ / "xdotool.txt");
  input.aim({640, 500});
  ASSERT_TRUE(page.evaluate(page_script(kCountWheelEvents), kStepBound).ok());

  // Under load the view may still be on its way when the button first answers a click, so the
  // wheel turns on until the whole card is in sight.
  nlohmann::json now = *before;
  const auto in_sight = [&now] {
    return now["last"]["reached"].get<bool>() && now["last"]["bottom"].get<int>() <= 800;
  };
  nlohmann::json events = 0;
  for (int turn = 0; turn < 60 && !in_sight(); ++turn) {
    input.press_button(kWheelDown, 20, 20);
    auto settled = page.evaluate("viewSettled(" + events.dump() + ")", kStepBound);
    ASSERT_TRUE(settled.ok()) << settled.error();
    events = *settled;
    auto places = page.evaluate(kPlaces, kStepBound);
    ASSERT_TRUE(places.ok()) << places.error();
    now = *places;
  }
  EXPECT_TRUE(now["last"]["reached"].get<bool>()) << now;
  EXPECT_LE(now["last"]["bottom"].get<int>(), 800) << now;
  EXPECT_EQ(now["header"], (*before)["header"]);
  EXPECT_EQ(now["windowScroll"], 0);
}

}  // namespace
}  // namespace mg::test
