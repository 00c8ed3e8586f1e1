/*
 * Implements the shell's engine on GTK and WebKitGTK. A caller opens the display, serves the
 * bundle, creates windows and then runs, which blocks in GTK's main loop until a window is
 * destroyed. serve must come before create_window, since windows need the web context it sets up;
 * the engine owns each window's view, and the single-instance claim's callback presents every open
 * window.
 */
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <string>
#include <vector>

#include "host/shell/gtk/app_scheme.h"
#include "host/shell/gtk/gtk_web_view.h"
#include "host/shell/gtk/single_instance.h"
#include "host/shell/gtk/web_process_tuning.h"
#include "host/shell/gtk/x_window_errors.h"
#include "host/shell/shell.h"

namespace mg::host::shell {
namespace {

class GtkEngine final : public Engine {
 public:
  Status open_display() override {
    if (!gtk_init_check(nullptr, nullptr)) return Error{"cannot open display"};
    tolerate_vanished_windows();
    // What the toolkit draws itself (a select's list, the file dialogs, the questions) is dark
    // like the page around it, whatever the desktop's theme prefers.
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", TRUE, nullptr);
    return {};
  }

  bool claim_single_instance(std::string_view app_identifier) override {
    return single_instance_.claim(app_identifier, [this] {
      for (const auto& view : views_) gtk_window_present(view->window());
    });
  }

  void serve(const AssetProvider& assets) override {
    tune_web_processes();
    context_ = webkit_web_context_get_default();
    register_app_scheme(context_, assets);
  }

  Result<WebView*> create_window(const WindowOptions& options, const RgbaImage& icon) override {
    if (context_ == nullptr) return Error{"the window system is not started"};
    auto view = std::make_unique<GtkWebView>(context_, options, icon);
    // Closing any window quits the main loop, so run returns even while other windows remain.
    g_signal_connect(view->window(), "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    return views_.emplace_back(std::move(view)).get();
  }

  int run(std::function<void()> on_ready) override {
    on_ready_ = std::move(on_ready);
    // on_ready runs once, from the loop's first idle pass, so it sees a running main loop; the
    // engine must outlive run.
    g_idle_add(
        [](gpointer self) -> gboolean {
          static_cast<GtkEngine*>(self)->on_ready_();
          return G_SOURCE_REMOVE;
        },
        this);
    gtk_main();
    return 0;
  }

 private:
  SingleInstance single_instance_;
  WebKitWebContext* context_ = nullptr;
  std::vector<std::unique_ptr<GtkWebView>> views_;
  std::function<void()> on_ready_;
};

}  // namespace

std::unique_ptr<Engine> make_engine() { return std::make_unique<GtkEngine>(); }

}  // namespace mg::host::shell
