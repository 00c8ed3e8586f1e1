#pragma once
// The native open-file and save-file dialogs and the host's questions. A command's worker calls
// in and blocks on a future while the dialog is created and shown on the main loop, so the window
// and the other commands go on; several dialogs may be open at once. Closing the window answers
// every open dialog as cancelled and every question as declined. A save dialog answers a file that
// exists (after the default extension was added to the name typed) only once the user has confirmed
// its replacement.

#include <gtk/gtk.h>

#include <atomic>
#include <map>
#include <memory>
#include <thread>

#include "host/services.h"

namespace mg::host {

class GtkFileDialogs : public DialogService {
 public:
  // Made on the main thread.
  GtkFileDialogs();
  ~GtkFileDialogs() override;
  GtkFileDialogs(const GtkFileDialogs&) = delete;
  GtkFileDialogs& operator=(const GtkFileDialogs&) = delete;

  // Worker threads only: the main loop must run while the caller waits.
  Result<std::optional<std::filesystem::path>> pick_file(
      const std::vector<FileFilter>& filters) override;
  Result<std::optional<std::filesystem::path>> save_file(const std::vector<FileFilter>& filters,
                                                         const std::string& proposed_name) override;
  // A modal question box over the window.
  Result<bool> confirm(const Question& question) override;

  // When the window is destroyed, every open dialog and every later one answers cancelled.
  void close_with(GtkWidget* window);
  // Main thread: answers every open dialog as cancelled, and every later request at once.
  void close_all();

  struct Request;

 private:
  using Answer = Result<std::optional<std::filesystem::path>>;
  Answer ask(GtkFileChooserAction action, const std::vector<FileFilter>& filters,
             const std::string& proposed_name);
  static gboolean show(gpointer request);
  static void on_response(GtkNativeDialog* dialog, gint response, gpointer request);
  void ask_to_replace(Request& request, std::filesystem::path typed,
                      std::filesystem::path replaced);
  static void on_replace_answer(GtkDialog* question, gint response, gpointer request);
  void finish(GtkNativeDialog* dialog, Answer answer);

  const std::thread::id main_thread_;
  GtkWidget* window_ = nullptr;  // cleared by GLib when the window goes
  gulong window_handler_ = 0;
  std::atomic<bool> closed_ = false;
  std::map<GtkNativeDialog*, std::shared_ptr<Request>> open_;  // main thread only
};

}  // namespace mg::host
