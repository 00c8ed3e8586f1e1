#include "host/shell/gtk/single_instance.h"

#include <string>
#include <utility>

namespace mg::host::shell {

SingleInstance::~SingleInstance() {
  if (application_ != nullptr) g_object_unref(application_);
}

bool SingleInstance::claim(std::string_view app_identifier, std::function<void()> on_raise) {
  const std::string identifier(app_identifier);
  if (!g_application_id_is_valid(identifier.c_str())) return true;
  on_raise_ = std::move(on_raise);
  application_ = gtk_application_new(identifier.c_str(), G_APPLICATION_DEFAULT_FLAGS);
  g_signal_connect(application_, "activate", G_CALLBACK(on_activate), this);
  GApplication* application = G_APPLICATION(application_);
  GError* error = nullptr;
  if (!g_application_register(application, nullptr, &error)) {
    // No session bus: the library's lock keeps a second copy off the data folder instead.
    g_error_free(error);
    return true;
  }
  if (!g_application_get_is_remote(application)) return true;
  // The request is a message on the bus: it must be out before this process ends.
  g_application_activate(application);
  if (GDBusConnection* bus = g_application_get_dbus_connection(application)) {
    g_dbus_connection_flush_sync(bus, nullptr, nullptr);
  }
  return false;
}

void SingleInstance::on_activate(GApplication*, gpointer self) {
  static_cast<SingleInstance*>(self)->on_raise_();
}

}  // namespace mg::host::shell
