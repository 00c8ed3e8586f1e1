// The sweep band in the real window as the desktop shows it, read from the display's pixels over
// a blackened page: it moves while the window has the focus, holds still where it stands while
// another window has the focus or the window is hidden and goes on from there, and stands at its
// start (above the window) where the desktop asks for less motion. Under a dialog of the page the
// page shows the band itself, below the dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app_window_test.h"
#include "desktop.h"
#include "page_script.h"

namespace mg::test {
namespace {

using namespace std::chrono_literals;
using SweepBandTest = AppWindowTest;

// Everything of the page but its black ground hidden: what lights a pixel then is the band, or
// the page's marker, a small square in the window's lower left corner that starts dark.
constexpr const char* kBlacken = R"js((() => {
  const style = document.createElement('style');
  style.textContent = 'html, body { background: #000 !important; } body * { visibility: hidden !important; }';
  document.head.append(style);
  const marker = document.createElement('div');
  marker.id = 'drawn-marker';
  marker.style.cssText = 'position: fixed; left: 0; top: 790px; width: 10px; height: 10px; background: #000';
  document.documentElement.append(marker);
  return true;
})())js";

constexpr int kMarkerColumn = 5;
constexpr int kMarkerRow = 795;

constexpr int kColumn = 640;
constexpr int kBandHeight = 120;
// Its edges light no pixel: the gradient is under half a level there.
constexpr int kUnlitEdge = 5;

// The band's top edge, from the rows it lights in the window's middle column; none when it
// lights none. `column` is left with what was read (empty when the window could not be read).
std::optional<int> band_top(XDisplay& x, XWindowId window, std::vector<int>* column = nullptr) {
  const std::vector<int> reds = x.red_column(window, kColumn);
  if (column != nullptr) *column = reds;
  const auto lit = [](int red) { return red > 0; };
  const auto first = std::find_if(reds.begin(), reds.end(), lit);
  if (first == reds.end()) return std::nullopt;
  if (first != reds.begin()) return static_cast<int>(first - reds.begin()) - kUnlitEdge;
  const auto last = std::find_if(reds.rbegin(), reds.rend(), lit);
  return static_cast<int>(reds.rend() - last) - kBandHeight + kUnlitEdge;
}

// Lights the page's marker or darkens it again, and waits until the display shows it so: the
// window has drawn a frame since, and with it any step a running band had made before.
bool window_drew_since(Inspector& page, XDisplay& x, XWindowId window) {
  auto lit = page.evaluate(R"js((() => {
    const marker = document.querySelector('#drawn-marker');
    marker.style.background = marker.style.background === 'rgb(0, 0, 0)' ? '#fff' : '#000';
    return marker.style.background !== 'rgb(0, 0, 0)';
  })())js",
                           kStepBound);
  return lit.ok() && holds_within(kStepBound, [&] {
           const std::vector<int> reds = x.red_column(window, kMarkerColumn);
           return reds.size() > kMarkerRow && (reds[kMarkerRow] > 0) == lit->get<bool>();
         });
}

// Whether the window's middle column stays as it is now through a second, in which a running
// band steps 29 times, and still once the window has drawn a frame after it; `column` is what it
// showed.
bool stands_still(Inspector& page, XDisplay& x, XWindowId window, std::vector<int>* column) {
  const std::vector<int> first = x.red_column(window, kColumn);
  if (column != nullptr) *column = first;
  const auto end = std::chrono::steady_clock::now() + 1s;
  while (std::chrono::steady_clock::now() < end) {
    if (x.red_column(window, kColumn) != first) return false;
    std::this_thread::sleep_for(50ms);
  }
  return window_drew_since(page, x, window) && x.red_column(window, kColumn) == first &&
         !first.empty();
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

// Waits until the band stands in the window's upper half, so that a hold finds it in view and
// the steps after it stay in view.
std::optional<int> band_in_upper_half(XDisplay& x, XWindowId window) {
  std::optional<int> top;
  holds_within(kStepBound, [&] {
    top = band_top(x, window);
    return top && *top >= 0 && *top <= 300;
  });
  return top && *top >= 0 && *top <= 300 ? top : std::nullopt;
}

// The band's top once it has left `held` (within the bound), or none.
std::optional<int> top_after_leaving(XDisplay& x, XWindowId window, const std::vector<int>& held) {
  std::optional<int> top;
  std::vector<int> now;
  const bool left = holds_within(
      kStepBound,
      [&] {
        top = band_top(x, window, &now);
        return !now.empty() && now != held;
      },
      5ms);
  return left ? top : std::nullopt;
}

// From where the band stood: a few steps on (3px each), not the second's 29 steps it would have
// run meanwhile.
testing::AssertionResult went_on_from(std::optional<int> held, std::optional<int> now) {
  if (!held || !now) return testing::AssertionFailure() << "the band is not in view";
  if (*now >= *held && *now - *held <= 30) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the band went from " << *held << " to " << *now;
}

TEST_F(SweepBandTest, HoldsStillWhileAnotherWindowHasTheFocusAndGoesOnFromWhereItStood) {
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  Inspector& page = *running->inspector;
  XDisplay& x = running->x;
  const XWindowId window = running->window.id;
  ASSERT_TRUE(page_holds(page, "document.hasFocus()"));
  ASSERT_TRUE(page.evaluate(kBlacken, kStepBound).ok());
  const std::optional<int> before = band_in_upper_half(x, window);
  ASSERT_TRUE(before.has_value()) << "the band does not come into view in the focused window";

  auto other = OtherWindow::focus(xvfb_->display(), dir_ / "desktop.txt");
  ASSERT_TRUE(other.ok()) << other.error();
  ASSERT_TRUE(page_holds(page, "!document.hasFocus()"));
  std::vector<int> held_column;
  EXPECT_TRUE(stands_still(page, x, window, &held_column))
      << "the band moved while another window had the focus";
  const std::optional<int> held = band_top(x, window);
  EXPECT_TRUE(stands_still(page, x, window, nullptr));
  ASSERT_TRUE(done(focus_window(xvfb_->display(), window, dir_ / "desktop.txt")));
  EXPECT_TRUE(went_on_from(held, top_after_leaving(x, window, held_column)));
}

TEST_F(SweepBandTest, HoldsStillWhileTheWindowIsHiddenAndMovesWhenShownAgain) {
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  Inspector& page = *running->inspector;
  XDisplay& x = running->x;
  const XWindowId window = running->window.id;
  ASSERT_TRUE(page_holds(page, "document.hasFocus()"));
  ASSERT_TRUE(page.evaluate(kBlacken, kStepBound).ok());
  ASSERT_TRUE(band_in_upper_half(x, window).has_value());
  const std::string id = std::to_string(window);
  const std::optional<int> before = band_top(x, window);
  ASSERT_TRUE(done(xdotool(xvfb_->display(), {"windowunmap", "--sync", id}, dir_ / "desktop.txt")));
  ASSERT_TRUE(page_holds(page, "document.visibilityState === 'hidden'"));
  // Hidden for a second, in which a running band steps 29 times: its place counts the time it
  // has run, so the first frame drawn after it shows whether it ran.
  std::this_thread::sleep_for(1s);
  ASSERT_TRUE(done(xdotool(xvfb_->display(), {"windowmap", "--sync", id}, dir_ / "desktop.txt")));
  std::optional<int> shown;
  ASSERT_TRUE(holds_within(
      kStepBound, [&] { return (shown = band_top(x, window)).has_value(); }, 5ms));
  EXPECT_TRUE(went_on_from(before, shown)) << "shown again";
  ASSERT_TRUE(done(focus_window(xvfb_->display(), window, dir_ / "desktop.txt")));
  ASSERT_TRUE(page_holds(page, "document.visibilityState === 'visible'"));
  std::vector<int> column;
  band_top(x, window, &column);
  EXPECT_TRUE(top_after_leaving(x, window, column).has_value())
      << "the band stands in the shown window";
}

TEST_F(SweepBandTest, StandsAtItsStartWhereTheDesktopAsksForLessMotion) {
  set_desktop_settings("gtk-enable-animations=false\n");
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  Inspector& page = *running->inspector;
  XDisplay& x = running->x;
  const XWindowId window = running->window.id;
  ASSERT_TRUE(page_holds(page, "matchMedia('(prefers-reduced-motion: reduce)').matches"));
  ASSERT_TRUE(page.evaluate(kBlacken, kStepBound).ok());
  ASSERT_TRUE(page_holds(page, "document.hasFocus()"));
  EXPECT_TRUE(stands_still(page, x, window, nullptr));
  EXPECT_EQ(band_top(x, window), std::nullopt) << "the band is in view";
  // Losing the focus and getting it back does not set it going.
  {
    auto other = OtherWindow::focus(xvfb_->display(), dir_ / "desktop.txt");
    ASSERT_TRUE(other.ok()) << other.error();
    ASSERT_TRUE(page_holds(page, "!document.hasFocus()"));
  }
  ASSERT_TRUE(done(focus_window(xvfb_->display(), window, dir_ / "desktop.txt")));
  ASSERT_TRUE(page_holds(page, "document.hasFocus()"));
  EXPECT_TRUE(stands_still(page, x, window, nullptr));
  EXPECT_EQ(band_top(x, window), std::nullopt) << "the band is in view after the focus came back";
}

TEST_F(SweepBandTest, UnderADialogThePageShowsTheBandBelowIt) {
  auto running = launch();
  ASSERT_TRUE(running.has_value());
  Inspector& page = *running->inspector;
  ASSERT_TRUE(page_holds(page, "document.hasFocus()"));
  constexpr const char* kBand = "document.querySelector('.crt-sweep')";
  ASSERT_TRUE(page_holds(page, std::string("getComputedStyle(") + kBand + ").display === 'none'"))
      << "the page shows its band while the window draws it";
  auto moved = page.evaluate(page_script(std::string(R"js(
    await until(() => document.querySelector('.home-screen'), 'the library');
    press('New Character');
    await until(() => document.querySelector('.modal-overlay'), 'the dialog');
    const band = )js") + kBand + R"js(;
    await until(() => getComputedStyle(band).display === 'block', 'the page band shown');
    const place = () => getComputedStyle(band).transform;
    const first = place();
    await until(() => place() !== first, 'the page band moving');
    const overlay = getComputedStyle(document.querySelector('.modal-overlay')).zIndex;
    return Number(overlay) > Number(getComputedStyle(band).zIndex);
  )js"),
                             kStepBound);
  ASSERT_TRUE(moved.ok()) << moved.error();
  EXPECT_EQ(*moved, true) << "the band stands above the dialog";
  auto closed = page.evaluate(page_script("press('Cancel'); return true;"), kStepBound);
  ASSERT_TRUE(closed.ok()) << closed.error();
  EXPECT_TRUE(page_holds(page, std::string("getComputedStyle(") + kBand + ").display === 'none'"))
      << "the page still shows its band with the dialog gone";
}

}  // namespace
}  // namespace mg::test
