#pragma once
// Running once per user, the way GTK applications do: a GtkApplication under the application's
// identifier registered on the session bus. The first copy holds the name; a later copy finds it
// taken, asks the first to show its window, and ends.

#include <gtk/gtk.h>

#include <functional>
#include <string_view>

namespace mg::host::shell {

class SingleInstance {
 public:
  SingleInstance() = default;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;
  ~SingleInstance();

  // Main thread, after the display is open. False when another process holds the name: it has
  // been asked to show its window. True when this process now holds it (`on_raise` then runs on
  // the main loop whenever a later copy asks), or when there is no session bus to hold it on.
  bool claim(std::string_view app_identifier, std::function<void()> on_raise);

 private:
  static void on_activate(GApplication*, gpointer self);

  GtkApplication* application_ = nullptr;
  std::function<void()> on_raise_;
};

}  // namespace mg::host::shell
