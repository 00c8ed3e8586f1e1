/*
 * Draws the program's icon in memory as RGBA pixels on a grid of kUnits design units, each unit
 * `scale` pixels wide. draw_icon makes one Canvas and lays the dark rounded ground pixel by pixel,
 * with soft corners. It then paints the corner brackets, the square brackets and the glowing
 * square in that order. Every pixel goes through Canvas::blend, which lays a colour over what is
 * there using straight (not premultiplied) alpha. Shapes are given in units and turned into pixels
 * by the canvas's scale, so every scale yields the same design. take() moves the image out at the
 * end.
 */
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
constexpr int kUnits = kWindowIconSize;      // the design's grid
constexpr double kCornerRadius = 6.0;

// An image of kUnits x kUnits design units, `scale` pixels a unit.
class Canvas {
 public:
  // All pixels start at zero, that is fully transparent, so anything not drawn stays see-through.
  explicit Canvas(int scale) : scale_(scale), size_(kUnits * scale) {
    image_.width = image_.height = size_;
    image_.pixels.assign(static_cast<std::size_t>(size_ * size_ * 4), 0);
  }

  int scale() const { return scale_; }
  int size() const { return size_; }

  // Lays `colour` over the pixel with the given opacity (0 to 1).
  void blend(int x, int y, Colour colour, double opacity) {
    // Pixels off the canvas and zero or negative opacities are skipped. Shapes may therefore spill
    // past the edge, and the glow's faded-out corners do nothing.
    if (x < 0 || y < 0 || x >= size_ || y >= size_ || opacity <= 0) return;
    std::uint8_t* pixel = &image_.pixels[static_cast<std::size_t>((y * size_ + x) * 4)];
    const double under = pixel[3] / 255.0;
    // This is "over" compositing. For example, opacity 0.5 on a transparent pixel gives alpha 0.5
    // and exactly the top colour, since the bottom's weight is zero. Alpha is only zero when both
    // opacity and the pixel below are zero, which the check above rules out, so the division is
    // defined.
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

  // Fills a rectangle given in design units.
  void fill(int left, int top, int width, int height, Colour colour) {
    // A rectangle in units covers pixels from top*scale up to (top+height)*scale, end excluded.
    // For example, fill(9, 10, 2, 12) at scale 2 covers x 18..21 and y 20..43.
    for (int y = top * scale_; y < (top + height) * scale_; ++y) {
      for (int x = left * scale_; x < (left + width) * scale_; ++x) blend(x, y, colour, 1.0);
    }
  }

  shell::RgbaImage take() { return std::move(image_); }

 private:
  int scale_;
  int size_;
  shell::RgbaImage image_;
};

// How much of the pixel at (x, y) lies inside the rounded square, roughly: one at the inside,
// fading over one pixel at the rounded corners.
double ground_coverage(int x, int y, int scale) {
  const double radius = kCornerRadius * scale;
  const double size = kUnits * scale;
  // Clamping the pixel centre into [radius, size - radius] gives the nearest point of the inner
  // square. The distance is zero along the straight edges and grows only near the corners.
  const double cx = std::clamp(x + 0.5, radius, size - radius);
  const double cy = std::clamp(y + 0.5, radius, size - radius);
  const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
  // Coverage is 1 when the centre lies half a pixel or more inside the arc, and 0 when it lies
  // half a pixel outside. At scale 1, pixel (0, 0) is 7.78 from (6, 6), so 6.5 - 7.78 clamps to 0
  // and the pixel stays transparent.
  return std::clamp(radius + 0.5 - distance, 0.0, 1.0);
}

void draw_corner_brackets(Canvas& canvas) {
  constexpr int kInset = 4, kLength = 7, kThickness = 2;
  constexpr int kFar = kUnits - kInset;
  // Each entry is a corner point and the directions pointing into the icon. The far corners draw
  // their arms left of or above kFar; for example, the top right's horizontal arm covers units 21
  // to 27.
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
  // The left bracket's stem is at units 9-10 and its serifs reach right to unit 12. The right
  // bracket mirrors it, with its stem at 21-22 and serifs from 19 to 22.
  canvas.fill(9, kTop, kThickness, kHeight, kAmber);  // [
  canvas.fill(9, kTop, kSerif, kThickness, kAmber);
  canvas.fill(9, kTop + kHeight - kThickness, kSerif, kThickness, kAmber);
  canvas.fill(kUnits - 11, kTop, kThickness, kHeight, kAmber);  // ]
  canvas.fill(kUnits - 9 - kSerif, kTop, kSerif, kThickness, kAmber);
  canvas.fill(kUnits - 9 - kSerif, kTop + kHeight - kThickness, kSerif, kThickness, kAmber);
}

void draw_glowing_square(Canvas& canvas) {
  constexpr int kLow = 14, kHigh = 18;  // the square covers [14, 18) in both directions
  constexpr int kGlow = 3;
  const int scale = canvas.scale();
  // The loop covers the square widened by kGlow on every side.
  for (int y = (kLow - kGlow) * scale; y < (kHigh + kGlow) * scale; ++y) {
    for (int x = (kLow - kGlow) * scale; x < (kHigh + kGlow) * scale; ++x) {
      // The pixel's centre in design units.
      const double ux = (x + 0.5) / scale, uy = (y + 0.5) / scale;
      // This is how far the pixel centre lies outside [kLow, kHigh] along x, and zero inside.
      const double dx = std::max({kLow - ux, 0.0, ux - kHigh});
      const double dy = std::max({kLow - uy, 0.0, uy - kHigh});
      const double distance = std::hypot(dx, dy);
      // Opacity falls from 0.55 at the square's edge to 0 three units out. Pixels inside (distance
      // 0) are left for the solid fill below.
      if (distance > 0) canvas.blend(x, y, kViolet, 0.55 * (1 - distance / double{kGlow}));
    }
  }
  canvas.fill(kLow, kLow, kHigh - kLow, kHigh - kLow, kViolet);
}

}  // namespace

shell::RgbaImage draw_icon(int scale) {
  // A scale below 1 becomes 1, so the image is never empty.
  Canvas canvas(std::max(scale, 1));
  for (int y = 0; y < canvas.size(); ++y) {
    for (int x = 0; x < canvas.size(); ++x) {
      canvas.blend(x, y, kGround, ground_coverage(x, y, canvas.scale()));
    }
  }
  // Order matters: each shape is laid over the ones before it where they overlap.
  draw_corner_brackets(canvas);
  draw_square_brackets(canvas);
  draw_glowing_square(canvas);
  return canvas.take();
}

shell::RgbaImage draw_window_icon() { return draw_icon(1); }

}  // namespace mg::host
