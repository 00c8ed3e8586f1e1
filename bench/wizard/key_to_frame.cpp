// Keys pressed on the X display and the time until the window shows them: each key goes through
// XTEST once the field's box has been still for a moment, and its time ends at the first damage
// the X server reports over that box that changes its pixels plainly: the sweep band passing
// over the box tints it by a few levels only. A program the field latency benchmark runs, not a
// unit test.
//
// usage: mg_key_to_frame <display> <window> <x> <y> <width> <height> <keys> <pause ms>
// prints the times in milliseconds as a JSON array, null for a key never shown within 3 s.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Box {
  int x, y, width, height;
};

// The box's pixels, as the window shows them now.
class Shot {
 public:
  Shot(Display* display, Window window, Box box)
      : image_(XGetImage(display, window, box.x, box.y, static_cast<unsigned>(box.width),
                         static_cast<unsigned>(box.height), AllPlanes, ZPixmap)) {}
  ~Shot() {
    if (image_ != nullptr) XDestroyImage(image_);
  }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;

  // Whether a glyph or the caret differs: a few pixels off by more than the band's tint.
  bool differs(const Shot& other) const {
    if (image_ == nullptr || other.image_ == nullptr) return false;
    int changed = 0;
    for (int y = 0; y < image_->height; ++y) {
      for (int x = 0; x < image_->width; ++x) {
        const unsigned long a = XGetPixel(image_, x, y);
        const unsigned long b = XGetPixel(other.image_, x, y);
        for (int shift = 0; shift < 24; shift += 8) {
          const int d =
              static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
          if (d > 40 || d < -40) {
            if (++changed >= 4) return true;
            break;
          }
        }
      }
    }
    return false;
  }

 private:
  XImage* image_;
};

class Watch {
 public:
  Watch(Display* display, Window window, Box box) : display_(display), window_(window), box_(box) {
    int error_base = 0;
    XDamageQueryExtension(display_, &event_base_, &error_base);
    damage_ = XDamageCreate(display_, window, XDamageReportRawRectangles);
  }

  // Whether damage over the box came before `end`.
  bool damaged_before(Clock::time_point end) {
    for (;;) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == event_base_ + XDamageNotify && over_box(event)) return true;
      }
      if (Clock::now() >= end) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  // Whether the box came to differ from `before` by `end`.
  bool changed_before(const Shot& before, Clock::time_point end) {
    while (damaged_before(end)) {
      if (Shot(display_, window_, box_).differs(before)) return true;
    }
    return false;
  }

  Shot shot() const { return Shot(display_, window_, box_); }

 private:
  bool over_box(const XEvent& event) const {
    const auto& area = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
    return area.x < box_.x + box_.width && area.x + area.width > box_.x &&
           area.y < box_.y + box_.height && area.y + area.height > box_.y;
  }

  Display* display_;
  Window window_;
  Box box_;
  int event_base_ = 0;
  Damage damage_ = 0;
};

// Waits until nothing has been drawn over the box for `pause`, for at most 3 s: the key before
// has been shown.
void wait_still(Watch& watch, std::chrono::milliseconds pause) {
  const auto end = Clock::now() + std::chrono::seconds(3);
  while (Clock::now() < end && watch.damaged_before(std::min(end, Clock::now() + pause))) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 9) {
    std::fprintf(stderr, "usage: %s display window x y width height keys pause-ms\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(argv[1]);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open display %s\n", argv[1]);
    return 1;
  }
  const Window window = std::strtoul(argv[2], nullptr, 0);
  // Only the part of the box inside the window can be read back.
  XWindowAttributes window_size{};
  XGetWindowAttributes(display, window, &window_size);
  const int left = std::clamp(std::atoi(argv[3]), 0, window_size.width - 1);
  const int top = std::clamp(std::atoi(argv[4]), 0, window_size.height - 1);
  const Box box{
      left, top,
      std::clamp(std::atoi(argv[3]) + std::atoi(argv[5]), left + 1, window_size.width) - left,
      std::clamp(std::atoi(argv[4]) + std::atoi(argv[6]), top + 1, window_size.height) - top};
  const int keys = std::atoi(argv[7]);
  const auto pause = std::chrono::milliseconds(std::atoi(argv[8]));
  Watch watch(display, window, box);
  std::vector<std::optional<double>> times;
  for (int key = 0; key < keys; ++key) {
    wait_still(watch, pause);
    const std::string letter(1, static_cast<char>('a' + key % 26));
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(letter.c_str()));
    const Shot before = watch.shot();
    const auto pressed = Clock::now();
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XFlush(display);
    const bool shown = watch.changed_before(before, pressed + std::chrono::seconds(3));
    const auto drawn = Clock::now();
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
    if (shown) {
      times.emplace_back(std::chrono::duration<double, std::milli>(drawn - pressed).count());
    } else {
      times.emplace_back();
    }
  }
  std::printf("[");
  for (std::size_t i = 0; i < times.size(); ++i) {
    if (times[i]) {
      std::printf("%s%.2f", i ? "," : "", *times[i]);
    } else {
      std::printf("%snull", i ? "," : "");
    }
  }
  std::printf("]\n");
  XCloseDisplay(display);
  return 0;
}
