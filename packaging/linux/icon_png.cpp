// Writes the program's icon at a given scale as a PNG file, for the desktop's icon theme: the
// package's icons are drawn by the same code as the window's.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <charconv>
#include <cstdio>
#include <string_view>

#include "host/start/window_icon.h"

int main(int argc, char** argv) {
  int scale = 0;
  const std::string_view scale_text = argc == 3 ? argv[1] : "";
  const auto [end, failure] =
      std::from_chars(scale_text.data(), scale_text.data() + scale_text.size(), scale);
  if (argc != 3 || failure != std::errc() || end != scale_text.data() + scale_text.size() ||
      scale < 1 || scale > 64) {
    std::fprintf(stderr, "usage: mg_icon_png <pixels a unit, 1 to 64> <file.png>\n");
    return 2;
  }
  mg::host::shell::RgbaImage icon = mg::host::draw_icon(scale);
  GdkPixbuf* pixbuf =
      gdk_pixbuf_new_from_data(icon.pixels.data(), GDK_COLORSPACE_RGB, TRUE, 8, icon.width,
                               icon.height, icon.width * 4, nullptr, nullptr);
  GError* error = nullptr;
  const bool saved = gdk_pixbuf_save(pixbuf, argv[2], "png", &error, nullptr);
  g_object_unref(pixbuf);
  if (!saved) {
    std::fprintf(stderr, "cannot write %s: %s\n", argv[2], error->message);
    g_error_free(error);
    return 1;
  }
  return 0;
}
