#include "host/start/config.h"

#include <string>

#include "host/start/window_icon.h"

namespace mg::host {

AppConfig compiled_config() {
  shell::WindowOptions main_window;
  main_window.title = std::string(kProductName);
  main_window.start_page = "index.html";
  main_window.width = 1280.0;
  main_window.height = 800.0;
  // The frame shrinks with a narrower window down to where the priority grid's columns still
  // hold their headers and every page fits.
  main_window.min_width = 1024.0;
  main_window.min_height = 600.0;
  main_window.resizable = true;
  main_window.closable = true;
  main_window.decorations = true;
  main_window.maximized = false;
  main_window.fullscreen = false;
  main_window.always_on_top = false;
  main_window.skip_taskbar = false;
  main_window.visible = true;
  main_window.focus = true;
  main_window.centered = false;
  return AppConfig{
      .identifier = kAppIdentifier,
      .windows = {main_window},
  };
}

Result<AppContext> build_app_context(std::span<const EmbeddedAsset> assets) {
  return AppContext{compiled_config(), AssetProvider(assets), draw_window_icon()};
}

}  // namespace mg::host
