#include "host/start/window_icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace mg::host {
namespace {

struct Colour {
  std::uint8_t r, g, b;
};

constexpr Colour kGround{0x10, 0x0d, 0x0a};  // the stylesheet's --bg-2
constexpr Colour kAmber{0xff, 0xb3, 0x00};   // --amber
constexpr Colour kViolet{0xbf, 0x6b, 0xff};  // --violet
constexpr int kSize = kWindowIconSize;
constexpr double kCornerRadius = 6.0;

class Canvas {
 public:
  Canvas() {
    image_.width = image_.height = kSize;
    image_.pixels.assign(kSize * kSize * 4, 0);
  }

  // Lays `colour` over the pixel with the given opacity (0 to 1).
  void blend(int x, int y, Colour colour, double opacity) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize || opacity <= 0) return;
    std::uint8_t* pixel = &image_.pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
    const double under = pixel[3] / 255.0;
    const double alpha = opacity + under * (1 - opacity);
    const auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
      return static_cast<std::uint8_t>(
          std::lround((top * opacity + bottom * under * (1 - opacity)) / alpha));
    };
    pixel[0] = mix(colour.r, pixel[0]);
    pixel[1] = mix(colour.g, pixel[1]);
    pixel[2] = mix(colour.b, pixel[2]);
    pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
  }

  void fill(int left, int top, int width, int height, Colour colour) {
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) blend(x, y, colour, 1.0);
    }
  }

  shell::RgbaImage take() { return std::move(image_); }

 private:
  shell::RgbaImage image_;
};

// How much of the pixel at (x, y) lies inside the rounded square, roughly: one at the inside,
// fading over one pixel at the rounded corners.
double ground_coverage(int x, int y) {
  const double cx = std::clamp(x + 0.5, kCornerRadius, kSize - kCornerRadius);
  const double cy = std::clamp(y + 0.5, kCornerRadius, kSize - kCornerRadius);
  const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
  return std::clamp(kCornerRadius + 0.5 - distance, 0.0, 1.0);
}

void draw_corner_brackets(Canvas& canvas) {
  constexpr int kInset = 4, kLength = 7, kThickness = 2;
  constexpr int kFar = kSize - kInset;
  for (const auto [x, y, dx, dy] :
       {std::array{kInset, kInset, 1, 1}, std::array{kFar, kInset, -1, 1},
        std::array{kInset, kFar, 1, -1}, std::array{kFar, kFar, -1, -1}}) {
    const int left = dx > 0 ? x : x - kLength;
    const int top = dy > 0 ? y : y - kThickness;
    canvas.fill(left, top, kLength, kThickness, kAmber);
    canvas.fill(dx > 0 ? x : x - kThickness, dy > 0 ? y : y - kLength, kThickness, kLength, kAmber);
  }
}

void draw_square_brackets(Canvas& canvas) {
  constexpr int kTop = 10, kHeight = 12, kThickness = 2, kSerif = 4;
  canvas.fill(9, kTop, kThickness, kHeight, kAmber);  // [
  canvas.fill(9, kTop, kSerif, kThickness, kAmber);
  canvas.fill(9, kTop + kHeight - kThickness, kSerif, kThickness, kAmber);
  canvas.fill(kSize - 11, kTop, kThickness, kHeight, kAmber);  // ]
  canvas.fill(kSize - 9 - kSerif, kTop, kSerif, kThickness, kAmber);
  canvas.fill(kSize - 9 - kSerif, kTop + kHeight - kThickness, kSerif, kThickness, kAmber);
}

void draw_glowing_square(Canvas& canvas) {
  constexpr int kLow = 14, kHigh = 18;  // the square covers [14, 18) in both directions
  constexpr double kGlow = 3.0;
  for (int y = kLow - 3; y < kHigh + 3; ++y) {
    for (int x = kLow - 3; x < kHigh + 3; ++x) {
      const double dx = std::max({kLow - (x + 0.5), 0.0, x + 0.5 - kHigh});
      const double dy = std::max({kLow - (y + 0.5), 0.0, y + 0.5 - kHigh});
      const double distance = std::hypot(dx, dy);
      if (distance > 0) canvas.blend(x, y, kViolet, 0.55 * (1 - distance / kGlow));
    }
  }
  canvas.fill(kLow, kLow, kHigh - kLow, kHigh - kLow, kViolet);
}

}  // namespace

shell::RgbaImage draw_window_icon() {
  Canvas canvas;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) canvas.blend(x, y, kGround, ground_coverage(x, y));
  }
  draw_corner_brackets(canvas);
  draw_square_brackets(canvas);
  draw_glowing_square(canvas);
  return canvas.take();
}

}  // namespace mg::host
