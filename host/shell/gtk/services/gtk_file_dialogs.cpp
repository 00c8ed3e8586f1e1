/*
 * File choosers and questions are asked from worker threads and shown on the main loop: the caller
 * queues an idle callback and blocks on a future that the main loop fulfils. Each open chooser's
 * Request sits in open_ under its dialog until finish sets its answer. A save onto an existing
 * name first shows a replace question and, if that is declined, shows the chooser again. Once the
 * window given to close_with is destroyed, or this object goes, closed_ is set and every open
 * chooser is finished with no choice.
 */
#include "host/shell/gtk/services/gtk_file_dialogs.h"

#include <sys/stat.h>

#include <future>
#include <memory>

#include "host/shell/gtk/services/gtk_message_boxes.h"

namespace mg::host {

struct GtkFileDialogs::Request {
  GtkFileDialogs* owner;
  GtkFileChooserAction action;
  std::vector<FileFilter> filters;
  std::string proposed_name;
  // Set by show when the dialogs are already closed, else by finish.
  std::promise<Answer> answer{};
  GtkNativeDialog* chooser = nullptr;
  // While the user is asked whether to replace an existing file: the question, the name as the
  // chooser gave it, and the file that would be replaced.
  GtkWidget* question = nullptr;
  std::filesystem::path typed{};
  std::filesystem::path replaced{};
};

namespace {

using Choice = std::optional<std::filesystem::path>;

void add_filters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
  for (const FileFilter& filter : filters) {
    GtkFileFilter* gtk_filter = gtk_file_filter_new();
    gtk_file_filter_set_name(gtk_filter, filter.label.c_str());
    for (const std::string& extension : filter.extensions) {
      gtk_file_filter_add_pattern(gtk_filter, ("*." + extension).c_str());
    }
    gtk_file_chooser_add_filter(chooser, gtk_filter);  // takes the floating reference
  }
}

// The system dialogs elsewhere add the first extension of the first filter to a name typed
// without one; GTK leaves that to us.
std::filesystem::path with_default_extension(std::filesystem::path path,
                                             const std::vector<FileFilter>& filters) {
  // With filters {("Text", {"txt", "md"})}, "report" becomes "report.txt"; "report.md", or any
  // name when there are no filters, stays as it is.
  if (path.has_extension() || filters.empty() || filters.front().extensions.empty()) return path;
  path += "." + filters.front().extensions.front();
  return path;
}

// True when something, a link included, has the name.
bool name_is_taken(const std::filesystem::path& path) {
  struct stat info;
  // lstat, unlike stat, succeeds on a dangling link too, so such a link also counts as taken.
  return ::lstat(path.c_str(), &info) == 0;
}

std::string display_name(const std::filesystem::path& path) {
  // The display form turns bytes that are not valid UTF-8 into something that can be shown.
  char* name = g_filename_display_name(path.c_str());
  std::string text = name;
  g_free(name);
  return text;
}

Result<Choice> chosen_path(GtkFileChooser* chooser) {
  GFile* file = gtk_file_chooser_get_file(chooser);
  // No file chosen is an empty choice, not an error.
  if (file == nullptr) return Choice{};
  char* local = g_file_get_path(file);
  Result<Choice> answer = Choice{};
  if (local != nullptr) {
    answer = Choice{std::filesystem::path(local)};
  } else {
    char* uri = g_file_get_uri(file);
    // A chooser can give a location with no local path, which is reported by its URI.
    answer = Error{std::string("the chosen location is not a local file: ") + uri};
    g_free(uri);
  }
  g_free(local);
  g_object_unref(file);
  return answer;
}

}  // namespace

// The constructing thread is taken for the main thread: waiting there would block the very loop
// that has to answer.
GtkFileDialogs::GtkFileDialogs() : main_thread_(std::this_thread::get_id()) {}

GtkFileDialogs::~GtkFileDialogs() {
  if (window_ != nullptr) {
    g_signal_handler_disconnect(window_, window_handler_);
    g_object_remove_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
  }
  close_all();
}

Result<Choice> GtkFileDialogs::pick_file(const std::vector<FileFilter>& filters) {
  return ask(GTK_FILE_CHOOSER_ACTION_OPEN, filters, "");
}

Result<Choice> GtkFileDialogs::save_file(const std::vector<FileFilter>& filters,
                                         const std::string& proposed_name) {
  return ask(GTK_FILE_CHOOSER_ACTION_SAVE, filters, proposed_name);
}

Result<bool> GtkFileDialogs::confirm(const Question& question) {
  if (std::this_thread::get_id() == main_thread_) {
    return Error{"a question cannot be awaited on the main thread"};
  }
  // Once closed, no question is shown and it counts as declined.
  if (closed_) return false;
  struct Asked {
    GtkFileDialogs* owner;
    Question question;
    std::promise<bool> answer{};
  };
  // Shared between this waiting thread and the main loop's callbacks, so the promise lives as long
  // as either still needs it.
  auto asked = std::make_shared<Asked>(Asked{.owner = this, .question = question});
  std::future<bool> answer = asked->answer.get_future();
  // Queued, never run here: g_main_context_invoke would run it on this thread whenever the main
  // loop is between two iterations.
  g_idle_add(
      +[](gpointer data) -> gboolean {
        // Takes over the heap-held shared pointer, so that copy is freed when the callback
        // returns.
        std::unique_ptr<std::shared_ptr<Asked>> held(static_cast<std::shared_ptr<Asked>*>(data));
        std::shared_ptr<Asked> asked = *held;
        // With the window gone nobody can answer: the question counts as declined.
        if (asked->owner->closed_ || asked->owner->window_ == nullptr) {
          asked->answer.set_value(false);
        } else {
          // The answer comes later through the callback, whose copy keeps the Asked alive until
          // then.
          ask_question(GTK_WINDOW(asked->owner->window_), asked->question,
                       [asked](bool accepted) { asked->answer.set_value(accepted); });
        }
        return G_SOURCE_REMOVE;
      },
      new std::shared_ptr<Asked>(asked));
  // Blocks this thread until the main loop sets the answer.
  return answer.get();
}

GtkFileDialogs::Answer GtkFileDialogs::ask(GtkFileChooserAction action,
                                           const std::vector<FileFilter>& filters,
                                           const std::string& proposed_name) {
  if (std::this_thread::get_id() == main_thread_) {
    return Error{"a file dialog cannot be awaited on the main thread"};
  }
  // Closed: an empty choice, as if the user had cancelled.
  if (closed_) return Choice{};
  auto request = std::make_shared<Request>(
      Request{.owner = this, .action = action, .filters = filters, .proposed_name = proposed_name});
  std::future<Answer> answer = request->answer.get_future();
  g_idle_add(show, new std::shared_ptr<Request>(request));  // on the main loop, as above
  return answer.get();
}

gboolean GtkFileDialogs::show(gpointer data) {
  // The heap copy is moved out and deleted, leaving this local and, once registered, open_ as the
  // holders.
  std::shared_ptr<Request> request = std::move(*static_cast<std::shared_ptr<Request>*>(data));
  delete static_cast<std::shared_ptr<Request>*>(data);
  GtkFileDialogs& owner = *request->owner;
  if (owner.closed_) {
    request->answer.set_value(Choice{});
    return G_SOURCE_REMOVE;
  }
  // Made without a parent or button labels; its reference is kept until finish drops it.
  GtkFileChooserNative* native =
      gtk_file_chooser_native_new(nullptr, nullptr, request->action, nullptr, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
  add_filters(chooser, request->filters);
  if (request->action == GTK_FILE_CHOOSER_ACTION_SAVE) {
    // GTK would confirm only the name as typed, before the extension is added: the question is
    // asked here instead, about the file that would really be replaced.
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, FALSE);
    if (!request->proposed_name.empty()) {
      gtk_file_chooser_set_current_name(chooser, request->proposed_name.c_str());
    }
  }
  GtkNativeDialog* dialog = GTK_NATIVE_DIALOG(native);
  request->chooser = dialog;
  // open_ keeps the request alive while the dialog is up; the response handler gets only a raw
  // pointer to it.
  owner.open_[dialog] = request;
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), request.get());
  gtk_native_dialog_show(dialog);
  return G_SOURCE_REMOVE;
}

void GtkFileDialogs::on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto* request = static_cast<Request*>(data);
  Answer answer = Choice{};
  // Any other response, such as a cancel or a close, is an empty choice.
  if (response == GTK_RESPONSE_ACCEPT) {
    answer = chosen_path(GTK_FILE_CHOOSER(dialog));
    // Only a save that gave a path gets the default extension; an error from chosen_path goes on
    // to finish as it is.
    if (answer && request->action == GTK_FILE_CHOOSER_ACTION_SAVE && answer->has_value()) {
      std::filesystem::path saved = with_default_extension(**answer, request->filters);
      // The chooser stays in open_, unfinished, while the replace question is asked.
      if (name_is_taken(saved)) {
        request->owner->ask_to_replace(*request, std::move(**answer), std::move(saved));
        return;
      }
      answer = Choice{std::move(saved)};
    }
  }
  request->owner->finish(dialog, std::move(answer));
}

void GtkFileDialogs::ask_to_replace(Request& request, std::filesystem::path typed,
                                    std::filesystem::path replaced) {
  // Without the window the question has no parent.
  GtkWindow* parent = window_ != nullptr ? GTK_WINDOW(window_) : nullptr;
  const std::string primary = "A file named \"" + display_name(replaced.filename()) +
                              "\" already exists. Do you want to replace it?";
  const std::string secondary = "The file already exists in \"" +
                                display_name(replaced.parent_path()) +
                                "\". Replacing it will overwrite its contents.";
  GtkWidget* question = question_box(parent, {primary, secondary, "_Replace"});
  request.question = question;
  request.typed = std::move(typed);
  request.replaced = std::move(replaced);
  // &request points into the Request held by open_, which finish keeps until after it has taken
  // the question down.
  g_signal_connect(question, "response", G_CALLBACK(on_replace_answer), &request);
  gtk_widget_show(question);
}

void GtkFileDialogs::on_replace_answer(GtkDialog* question, gint response, gpointer data) {
  auto* request = static_cast<Request*>(data);
  // The handler is taken off and the question destroyed before answering, so finish finds no
  // question left to take down.
  g_signal_handlers_disconnect_by_data(question, request);
  gtk_widget_destroy(GTK_WIDGET(question));
  request->question = nullptr;
  if (response == GTK_RESPONSE_ACCEPT) {
    // Accepted: the answer is the name with the added extension, the file that will be replaced.
    request->owner->finish(request->chooser, Choice{std::move(request->replaced)});
    return;
  }
  // Declined: back to the chooser, in the same folder with the same name, to pick another.
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(request->chooser);
  // The name shown again is the one as typed, without the added extension, so a changed name gets
  // the extension added afresh.
  gtk_file_chooser_set_current_folder(chooser, request->typed.parent_path().c_str());
  gtk_file_chooser_set_current_name(chooser, display_name(request->typed.filename()).c_str());
  gtk_native_dialog_show(request->chooser);
}

void GtkFileDialogs::finish(GtkNativeDialog* dialog, Answer answer) {
  const auto open = open_.find(dialog);
  // A dialog that was finished already is ignored, so each request is answered at most once.
  if (open == open_.end()) return;
  std::shared_ptr<Request> request = std::move(open->second);
  open_.erase(open);
  // A replace question still open goes down with its chooser.
  if (request->question != nullptr) {
    g_signal_handlers_disconnect_by_data(request->question, request.get());
    gtk_widget_destroy(request->question);
  }
  g_signal_handlers_disconnect_by_data(dialog, request.get());
  gtk_native_dialog_destroy(dialog);
  // Drops the reference that gtk_file_chooser_native_new gave.
  g_object_unref(dialog);
  request->answer.set_value(std::move(answer));
}

void GtkFileDialogs::close_with(GtkWidget* window) {
  window_ = window;
  // The weak pointer turns window_ to null once the window goes, which confirm's callback checks
  // before showing a question.
  g_object_add_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
  window_handler_ = g_signal_connect_swapped(
      window, "destroy", G_CALLBACK(+[](GtkFileDialogs* self) { self->close_all(); }), this);
}

void GtkFileDialogs::close_all() {
  // Set first, so questions and choosers still queued find the dialogs closed and answer with
  // nothing.
  closed_ = true;
  while (!open_.empty()) finish(open_.begin()->first, Choice{});
}

}  // namespace mg::host
