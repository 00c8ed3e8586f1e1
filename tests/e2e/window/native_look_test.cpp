// What the toolkit draws itself around the page (a select's list, the file dialog, a question)
// comes in its dark variant, like the page: the colour most of each shows is a dark grey, neither
// the light theme's near-white nor the page's black seen through a window not yet painted.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "app_window_test.h"
#include "page_script.h"
#include "x_input.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;
using NativeLookTest = AppWindowTest;

int luminance(const std::array<int, 3>& colour) {
  return (2126 * colour[0] + 7152 * colour[1] + 722 * colour[2]) / 10000;
}

TEST_F(NativeLookTest, ASelectsListTheFileDialogAndAQuestionAreDrawnDark) {
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  XInput input(xvfb_->display(), running->window.id, dir_ / "xdotool.txt");
  const auto other_window = [&]() -> std::optional<XWindowId> {
    std::optional<XWindowId> found;
    holds_within(kStepBound, [&] {
      for (const TopLevelWindow& window : running->x.viewable_windows()) {
        if (window.id != running->window.id) found = window.id;
      }
      return found.has_value();
    });
    return found;
  };
  const auto none_other = [&] {
    return holds_within(kStepBound, [&] { return running->x.viewable_windows().size() == 1; });
  };
  // The background once painted: the same colour two readings in a row, half a second apart.
  const auto settled_background = [&](XWindowId window) {
    std::optional<std::array<int, 3>> last, now;
    holds_within(
        kStepBound,
        [&] {
          last = std::exchange(now, running->x.most_common_colour(window));
          return now && now == last && luminance(*now) > 16;
        },
        500ms);
    return now;
  };
  const auto expect_dark = [&](const char* what, XWindowId window) {
    const auto background = settled_background(window);
    ASSERT_TRUE(background.has_value()) << what << " could not be read";
    EXPECT_LT(luminance(*background), 100) << what << " is light";
    EXPECT_GT(luminance(*background), 16) << what << " shows black";
  };

  // The select of the new-character dialog, opened by a real click.
  auto at = running->inspector->evaluate(page_script(R"js(
    await until(() => document.querySelector('.home-screen'), 'the library');
    press('New Character');
    const select = await until(() => document.querySelector('.modal select'), 'the dialog');
    const box = select.getBoundingClientRect();
    return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
  )js"),
                                         kStepBound);
  ASSERT_TRUE(at.ok()) << at.error();
  input.click(*at);
  const auto list = other_window();
  ASSERT_TRUE(list.has_value()) << "no list for the select";
  expect_dark("the select's list", *list);
  input.key("Escape");
  ASSERT_TRUE(none_other());

  auto imported = running->inspector->evaluate(page_script(R"js(
    press('Cancel', document.querySelector('.modal'));
    await until(() => !document.querySelector('.modal'), 'the dialog closed');
    press('Import');
    return true;
  )js"),
                                               kStepBound);
  ASSERT_TRUE(imported.ok()) << imported.error();
  const auto chooser = other_window();
  ASSERT_TRUE(chooser.has_value()) << "no file dialog";
  expect_dark("the file dialog", *chooser);
  run_xdotool(xvfb_->display(),
              {"windowfocus", "--sync", std::to_string(*chooser), "key", "Escape"},
              dir_ / "xdotool.txt");
  ASSERT_TRUE(none_other());

  // The page's confirm() asks through the toolkit's question box.
  auto asked =
      running->inspector->evaluate(page_script("confirm('Replace it?'); return true;"), kStepBound);
  ASSERT_TRUE(asked.ok()) << asked.error();
  const auto question = other_window();
  ASSERT_TRUE(question.has_value()) << "no question";
  expect_dark("the question", *question);
}

}  // namespace
}  // namespace mg::test
