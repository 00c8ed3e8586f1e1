#pragma once
// A real GTK window with a WebKit web view for tests, serving a test-only bundle under the
// scheme "mgtest": pages of host "app" are the application's origin, pages of host "other" are
// another origin. Needs a display (the tests run under Xvfb).

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <map>
#include <string>

namespace mg::host::testing_window {

// Runs the main loop until `done` holds or `seconds` pass; false on time-out. The default is
// generous: a loaded machine may take long to show a dialog, and only a hang should fail.
bool run_until(const std::function<bool()>& done, double seconds = 60);

// Serves the pages of the map (keyed by the whole address) to every web view of the process.
void serve_test_bundle(std::map<std::string, std::string> pages);

class TestWindow {
 public:
  TestWindow();
  ~TestWindow();

  WebKitWebView* view() const { return view_; }
  GtkWidget* window() const { return window_; }

  // Loads the address and waits until the page has finished loading; false when it never did.
  [[nodiscard]] bool load(const std::string& uri);
  // Runs the body of an async script function and answers its result as text (the body should
  // return a string), or "error: " and the script's exception.
  std::string run_script(const std::string& body);

 private:
  GtkWidget* window_;
  WebKitWebView* view_;
};

}  // namespace mg::host::testing_window
