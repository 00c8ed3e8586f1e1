#pragma once
// The desktop shell behind one narrow interface: an engine that owns the window system and its
// event loop and serves the bundle under the application's origin, and the web views it opens.
// gtk/ implements it with GTK 3 and WebKitGTK; another platform's backend goes beside it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "host/bundle/lookup/asset_provider.h"
#include "host/services.h"

namespace mg::host::shell {

// The application's own origin: the bundle is served under this scheme, and only to it.
inline constexpr std::string_view kAppScheme = "marrowgate";
inline constexpr std::string_view kAppHost = "localhost";
inline constexpr std::string_view kAppOrigin = "marrowgate://localhost";

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, four bytes a pixel
};

// How one window looks and behaves when it is created. Every flag is the window system's.
struct WindowOptions {
  std::string label;
  std::string title;
  std::string start_page;  // a path of the bundle, relative to the origin's root
  double width = 0;        // inner size in logical pixels
  double height = 0;
  double min_width = 0;  // the smallest inner size the user can give it; none when 0
  double min_height = 0;
  bool resizable = true;
  bool closable = true;
  bool decorations = true;
  bool maximized = false;
  bool fullscreen = false;
  bool always_on_top = false;
  bool skip_taskbar = false;
  bool visible = true;
  bool focus = true;
  bool centered = false;
};

class WebView {
 public:
  virtual ~WebView() = default;
  virtual void navigate(std::string_view url) = 0;
  // Connects the view's pages of the application's origin to the host: the opener, file-system
  // and dialog services and the command router, reached through the page bridge. Call it once,
  // before the first page loads; the key is the one every page call must carry.
  virtual void attach_host(PathService& paths, std::string invocation_key) = 0;
};

class Engine {
 public:
  virtual ~Engine() = default;
  // Opens the window system. Fails when there is no display.
  virtual Status open_display() = 0;
  // Makes this process the one copy of the application `app_identifier` in the user's session.
  // False when a copy already runs there: it has been asked to show its window, and this one is
  // to end without a window. True also when the session offers no way to tell (no session bus).
  virtual bool claim_single_instance(std::string_view app_identifier) = 0;
  // Registers the application's origin, answered from `assets` (which must outlive the engine).
  virtual void serve(const AssetProvider& assets) = 0;
  // Opens a window with a web view that has loaded nothing yet. Closing it ends the event loop.
  virtual Result<WebView*> create_window(const WindowOptions& options, const RgbaImage& icon) = 0;
  // Runs the event loop on the calling thread; `on_ready` runs once the loop runs. Answers the
  // loop's exit code.
  virtual int run(std::function<void()> on_ready) = 0;
};

// The engine of this platform.
std::unique_ptr<Engine> make_engine();

// This platform's per-user folders, the application's own named after `app_identifier`.
std::unique_ptr<PathService> make_path_service(std::string app_identifier);

}  // namespace mg::host::shell
