// The reference for the window benchmarks: the least a GTK 3 + WebKitGTK program does to open the
// same 1280 x 800 window and show a static page served from a custom scheme. It paints the way the
// program does on this machine (without compositing where GL rasterises in software); built with
// MG_BARE_COMPOSITING it keeps the web view's default policy, which composites.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstring>

#include "host/shell/gtk/compositing_policy.h"
#include "host/shell/gtk/gl_renderer.h"

namespace {

constexpr const char* kPage =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>bare</title></head>"
    "<body><h1>A static page</h1><p>Served from a custom scheme.</p></body></html>";

void answer(WebKitURISchemeRequest* request, gpointer) {
  GInputStream* stream = g_memory_input_stream_new_from_data(kPage, std::strlen(kPage), nullptr);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(std::strlen(kPage)),
                                   "text/html");
  g_object_unref(stream);
}

}  // namespace

int main() {
  if (!gtk_init_check(nullptr, nullptr)) return 1;
  WebKitWebContext* context = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(context, "bare", answer, nullptr, nullptr);
  webkit_security_manager_register_uri_scheme_as_secure(
      webkit_web_context_get_security_manager(context), "bare");
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "bare");
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
  GtkWidget* view = webkit_web_view_new_with_context(context);
#ifndef MG_BARE_COMPOSITING
  using mg::host::shell::CompositingPolicy;
  if (mg::host::shell::compositing_policy_for(mg::host::shell::offered_gl_renderer()) ==
      CompositingPolicy::kPaintDirectly) {
    webkit_settings_set_hardware_acceleration_policy(
        webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)),
        WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
#endif
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "bare://localhost/index.html");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
