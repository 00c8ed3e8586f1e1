/*
 * Checks the drawn icon's size at 32 by 32 and at larger scales, that scale 1 gives the window
 * icon itself, and the colours at chosen units of the 32-unit design grid.
 */
#include "host/start/window_icon.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace mg::host {
namespace {

using Pixel = std::array<int, 4>;

Pixel at(const shell::RgbaImage& image, int x, int y) {
  // Pixels lie row by row, four bytes each in R, G, B, A order, so pixel (2, 1) of a 32-wide image
  // starts at byte (1 × 32 + 2) × 4 = 136.
  const auto* p = &image.pixels[static_cast<std::size_t>((y * image.width + x) * 4)];
  return {p[0], p[1], p[2], p[3]};
}

TEST(WindowIconTest, IsA32By32RgbaImage) {
  const shell::RgbaImage icon = draw_window_icon();
  EXPECT_EQ(icon.width, 32);
  EXPECT_EQ(icon.height, 32);
  EXPECT_EQ(icon.pixels.size(), 4096u);
}

TEST(WindowIconTest, LargerIconsHaveAsManyPixelsAUnit) {
  for (const int scale : {1, 4, 8}) {
    const shell::RgbaImage icon = draw_icon(scale);
    EXPECT_EQ(icon.width, 32 * scale);
    EXPECT_EQ(icon.height, 32 * scale);
    // At scale 4 this is 128 × 128 × 4 = 65536 bytes.
    EXPECT_EQ(icon.pixels.size(), static_cast<std::size_t>(32 * scale * 32 * scale * 4));
  }
  EXPECT_EQ(draw_icon(1).pixels, draw_window_icon().pixels);
}

// Every size shows the design at the same places of the 32-unit grid (each unit's middle pixel).
TEST(WindowIconTest, DrawsTheDesignAtEverySize) {
  const Pixel amber{0xff, 0xb3, 0x00, 255};
  const Pixel violet{0xbf, 0x6b, 0xff, 255};
  const struct {
    const char* what;
    int x, y;
    Pixel expected;
  } cases[] = {
      {"top-left corner bracket", 4, 4, amber},
      {"top-right corner bracket", 27, 4, amber},
      {"bottom-left corner bracket", 4, 27, amber},
      {"bottom-right corner bracket", 27, 27, amber},
      {"left square bracket", 9, 15, amber},
      {"right square bracket", 22, 15, amber},
      {"violet square", 15, 15, violet},
  };
  for (const int scale : {1, 4, 8}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    const shell::RgbaImage icon = draw_icon(scale);
    const auto unit = [&](int x, int y) {
      // Reads the middle pixel of a unit: at scale 4, unit (15, 15) is pixel (62, 62); at scale 1
      // the offset scale / 2 is 0.
      return at(icon, x * scale + scale / 2, y * scale + scale / 2);
    };
    EXPECT_EQ(at(icon, 0, 0), (Pixel{0, 0, 0, 0})) << "rounded corner left clear";
    for (const auto& c : cases) EXPECT_EQ(unit(c.x, c.y), c.expected) << c.what;
    const Pixel ground = unit(16, 2);
    EXPECT_EQ(ground[3], 255);
    // The channels may vary, but their sum stays under 120, an average below 40.
    EXPECT_LT(ground[0] + ground[1] + ground[2], 3 * 40) << "a dark ground";
    const Pixel glow = unit(13, 15);
    // Only the blue channel is compared: beside the square it lies between the ground's and the
    // violet's.
    EXPECT_GT(glow[2], ground[2]) << "violet glow beside the square";
    EXPECT_LT(glow[2], violet[2]);
  }
}

}  // namespace
}  // namespace mg::host
