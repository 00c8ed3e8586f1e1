// The sweep band in the real window as the desktop shows it: it moves while the window has the
// focus, holds still where it stands while another window has the focus or the window is hidden
// and goes on from there, and stands at its start where the desktop asks for less motion.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app_window_test.h"
#include "desktop.h"
#include "page_script.h"

namespace mg::test {
namespace {

using SweepBandTest = AppWindowTest;

// The band's place as the page computes it, and a script that waits a second in the page and
// answers whether the band stood there all the while.
constexpr const char* kPlace = "getComputedStyle(document.querySelector('.crt-sweep')).transform";
constexpr const char* kStart = "matrix(1, 0, 0, 1, 0, -130)";

std::string place(Inspector& page) {
  auto answer = page.evaluate(kPlace, kStepBound);
  return answer.ok() && answer->is_string() ? answer->get<std::string>()
                                            : "(none: " + answer.error() + ")";
}

// Whether the band stands at `where` through a second of the page's time.
bool stands_at(Inspector& page, const std::string& where) {
  auto still = page.evaluate(page_script(std::string("const at = () => ") + kPlace + R"js(;
    const first = at();
    await new Promise((resolve) => setTimeout(resolve, 1000));
    return first === )js" + nlohmann::json(where).dump() +
                                         " && at() === first;"),
                             kStepBound);
  return still.ok() && still->is_boolean() && still->get<bool>();
}

// Waits until the band has left `where`.
bool moves_on_from(Inspector& page, const std::string& where) {
  auto moved = page.evaluate(page_script(std::string("return until(() => ") + kPlace + " !== " +
                                         nlohmann::json(where).dump() + ", 'the band moving');"),
                             kStepBound);
  return moved.ok() && moved->is_boolean() && moved->get<bool>();
}

testing::AssertionResult done(const Status& status) {
  if (status) return testing::AssertionSuccess();
  return testing::AssertionFailure() << status.error();
}

bool page_holds(Inspector& page, const std::string& condition) {
  auto held = page.evaluate(page_script("return until(() => " + condition + ", " +
                                        nlohmann::json(condition).dump() + ");"),
                            kStepBound);
  return held.ok() && held->is_boolean() && held->get<bool>();
}

TEST_F(SweepBandTest, HoldsStillWhileAnotherWindowHasTheFocusAndGoesOnFromWhereItStood) {
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  Inspector& page = *running->inspector;
  ASSERT_TRUE(page_holds(page, "document.hasFocus()"));
  ASSERT_TRUE(moves_on_from(page, place(page))) << "the band does not move in the focused window";

  {
    auto other = OtherWindow::focus(xvfb_->display(), dir_ / "desktop.txt");
    ASSERT_TRUE(other.ok()) << other.error();
    ASSERT_TRUE(page_holds(page, "!document.hasFocus()"));
    const std::string held = place(page);
    EXPECT_TRUE(stands_at(page, held))
        << "the band left " << held << " while another window had the focus";
    // Where the band stands when the focus comes back: it goes on from there, not from where
    // it would have run to meanwhile.
    auto armed =
        page.evaluate(std::string("addEventListener('focus', () => { window.placeAtFocus = ") +
                          kPlace + "; }, { once: true }), true",
                      kStepBound);
    ASSERT_TRUE(armed.ok()) << armed.error();
    ASSERT_TRUE(stands_at(page, held));
    ASSERT_TRUE(done(focus_window(xvfb_->display(), running->window.id, dir_ / "desktop.txt")));
    ASSERT_TRUE(page_holds(page, "window.placeAtFocus !== undefined"));
    auto at_focus = page.evaluate("window.placeAtFocus", kStepBound);
    ASSERT_TRUE(at_focus.ok()) << at_focus.error();
    EXPECT_EQ(*at_focus, held);
    EXPECT_TRUE(moves_on_from(page, held))
        << "the band stayed at " << held << " with the focus back";
  }
}

TEST_F(SweepBandTest, HoldsStillWhileTheWindowIsHiddenAndMovesWhenShownAgain) {
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  Inspector& page = *running->inspector;
  const std::string id = std::to_string(running->window.id);
  ASSERT_TRUE(done(xdotool(xvfb_->display(), {"windowunmap", "--sync", id}, dir_ / "desktop.txt")));
  ASSERT_TRUE(page_holds(page, "document.visibilityState === 'hidden'"));
  const std::string held = place(page);
  EXPECT_TRUE(stands_at(page, held)) << "the band left " << held << " in the hidden window";
  ASSERT_TRUE(done(xdotool(xvfb_->display(), {"windowmap", "--sync", id}, dir_ / "desktop.txt")));
  ASSERT_TRUE(done(focus_window(xvfb_->display(), running->window.id, dir_ / "desktop.txt")));
  ASSERT_TRUE(page_holds(page, "document.visibilityState === 'visible'"));
  EXPECT_TRUE(moves_on_from(page, held)) << "the band stayed at " << held << " in the shown window";
}

TEST_F(SweepBandTest, StandsAtItsStartWhereTheDesktopAsksForLessMotion) {
  set_desktop_settings("gtk-enable-animations=false\n");
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  Inspector& page = *running->inspector;
  ASSERT_TRUE(page_holds(page, "matchMedia('(prefers-reduced-motion: reduce)').matches"));
  EXPECT_TRUE(stands_at(page, kStart)) << "the band is at " << place(page);
  // Losing the focus and getting it back does not set it going.
  {
    auto other = OtherWindow::focus(xvfb_->display(), dir_ / "desktop.txt");
    ASSERT_TRUE(other.ok()) << other.error();
    ASSERT_TRUE(page_holds(page, "!document.hasFocus()"));
  }
  ASSERT_TRUE(done(focus_window(xvfb_->display(), running->window.id, dir_ / "desktop.txt")));
  ASSERT_TRUE(page_holds(page, "document.hasFocus()"));
  EXPECT_TRUE(stands_at(page, kStart))
      << "the band is at " << place(page) << " after the focus came back";
}

}  // namespace
}  // namespace mg::test
