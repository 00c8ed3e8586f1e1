#pragma once
// The sweep band drawn by the window over its web view, for a page painted without compositing:
// there every step of the page's own band repaints the strip under it in the web process (half a
// core at rest), while the window redraws that strip from the web view's last picture. The page's
// band stays in its markup but is not shown, except under a dialog of the page, where it is shown
// in its place (the window cannot draw below the page's content) from where the window's stood.
// The band moves only while the window has the focus and the desktop allows animations, as the
// page's band does.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "host/shell/gtk/sweep_run.h"

namespace mg::host::shell {

class WindowSweepBand {
 public:
  // Puts `view` into `window` under the band.
  WindowSweepBand(GtkWindow* window, WebKitWebView* view, WebKitUserContentManager* content);
  ~WindowSweepBand();
  WindowSweepBand(const WindowSweepBand&) = delete;
  WindowSweepBand& operator=(const WindowSweepBand&) = delete;

 private:
  // Runs or holds the band as the window's focus, its mapping and the desktop's setting say.
  void follow();
  // Redraws the strip the band left and the one it came to; schedules its next step.
  void step();
  void schedule();
  void redraw(int top);
  // Whether the page shows its own band: it does under a dialog.
  void page_shows_band(bool shown);
  void hand_over(bool to_page);
  static gboolean draw(GtkWidget* area, cairo_t* cr, gpointer self);

  GtkWindow* window_;
  WebKitWebView* view_;
  GtkWidget* area_;  // null once the window has gone
  WebKitUserContentManager* content_;
  WebKitUserStyleSheet* sheet_ = nullptr;
  SweepRun run_;
  int top_;  // where the band was last drawn
  guint timer_ = 0;
  bool mapped_ = false;
  bool under_dialog_ = false;
};

}  // namespace mg::host::shell
