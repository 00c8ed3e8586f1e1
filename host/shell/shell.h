#pragma once
// The desktop shell behind one narrow interface: an engine that owns the window system and its
// event loop and serves the bundle under the application's origin, the web views it opens, the
// few primitives a view offers its pages' calls (a document-start script for an origin, how a
// script posts to a named channel, a call's text received and answered, the current address, the
// main thread) and each window's native services. gtk/ implements it with GTK 3 and WebKitGTK;
// another platform's backend goes beside it. The page-to-host protocol above these primitives is
// written once, in host/bridge/.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "host/bundle/lookup/asset_provider.h"
#include "host/services.h"
#include "host/shell/page_dialogs.h"

namespace mg::host::shell {

// The application's own origin: the bundle is served under this scheme, and only to it.
inline constexpr std::string_view kAppScheme = "marrowgate";
inline constexpr std::string_view kAppHost = "localhost";
inline constexpr std::string_view kAppOrigin = "marrowgate://localhost";

// An origin pages are served under, e.g. scheme "marrowgate" and host "localhost".
struct AppOrigin {
  std::string scheme;
  std::string host;
};

// The named channels the page scripts (host/bridge/page_scripts/) post to: the host API's calls,
// and the key counter's count of the keys the page has received.
inline constexpr std::string_view kHostApiName = "marrowgate";
inline constexpr std::string_view kKeyCountName = "marrowgateKeys";

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, four bytes a pixel
};

// How one window looks and behaves when it is created. Every flag is the window system's.
struct WindowOptions {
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

// A text member of a message the page posted: whole, as UTF-8, with a NUL inside kept. A script
// string may hold unpaired surrogates, which have no UTF-8 form; such a string is told apart and
// given with each of them replaced by U+FFFD.
struct PageText {
  std::string text;         // the mended form when the string is not well-formed
  bool well_formed = true;  // no unpaired surrogate
};

// A message of the host API: its three string members as the page posted them.
struct PostedCall {
  PageText command;
  PageText key;
  PageText arguments;
};

// The page's promise of one posted message, answered at most once, on the main thread. Any
// thread may let it go; let go unanswered, the promise is settled with no value.
class CallReply {
 public:
  virtual ~CallReply() = default;
  // Fulfils the promise with the text, whole.
  virtual void fulfil(std::string_view text) = 0;
  // Rejects the promise with an error of the message.
  virtual void reject(std::string_view message) = 0;
};

// Takes the messages a view's pages post to the host API's handler. Main thread only.
class PageCallHandler {
 public:
  virtual ~PageCallHandler() = default;
  // `call` is nothing when the message is no object with the three string members.
  virtual void take_call(std::optional<PostedCall> call, std::unique_ptr<CallReply> reply) = 0;
  // A new page has replaced the one whose messages came so far.
  virtual void page_changed() = 0;
};

// The primitives a web view offers the page-to-host protocol. Main thread only.
class PageChannel {
 public:
  virtual ~PageChannel() = default;
  // Runs `source` at the start of every top-frame document of `origin`, before its own scripts,
  // in the order added. Add every script before the first page loads.
  virtual void add_start_script(const AppOrigin& origin, const std::string& source) = 0;
  // A script expression that, run at document start, yields a function posting its one argument
  // to the channel named `channel` and answering the channel's reply (the host API's is a promise).
  virtual std::string post_function(std::string_view channel) const = 0;
  // The address of the page the view shows now; empty when it has none.
  virtual std::string current_address() const = 0;
  // Hands every message posted to the host API's handler to `handler` from now on; nothing
  // takes them again after nullptr. The handler must outlive its turn.
  virtual void take_calls(PageCallHandler* handler) = 0;
};

// Runs `task` on the main thread: at once when called there, else soon from its event loop.
void run_on_main_thread(std::function<void()> task);

// The native services of one window. They live as long as its view.
struct WindowServices {
  DialogService& file_dialogs;
  PageDialogs& message_boxes;
  OpenerService& opener;
};

class WebView {
 public:
  virtual ~WebView() = default;
  virtual void navigate(std::string_view url) = 0;
  // The channel between the view's pages and the host; it lives as long as the view.
  virtual PageChannel& page() = 0;
  virtual WindowServices services() = 0;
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
