// The native file dialogs in a real GTK session: a worker waits on each dialog while the main
// loop runs, and the test answers the dialog the way a user would.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../test_window.h"
#include "host/shell/gtk/services/gtk_file_dialogs.h"

namespace mg::host {
namespace {

using testing_window::run_until;
using Choice = Result<std::optional<std::filesystem::path>>;

// The save test shows that the first extension of the first filter is appended to a name typed
// without one.
const std::vector<FileFilter> kJson{{"JSON", {"json"}}};
// "mgchar" comes before "json", so a bare "Bo" is saved as Bo.mgchar even though JSON also
// matches.
const std::vector<FileFilter> kCharacter{{"Marrowgate Character", {"mgchar", "json"}}};

// The windows of the type now on screen.
template <class Window>
std::vector<Window*> visible_toplevels(GType type) {
  std::vector<Window*> found;
  // The list is new but its windows carry no reference of their own, so only the list itself is
  // freed below.
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* item = toplevels; item != nullptr; item = item->next) {
    // Only shown windows count, so a window that is hidden but not yet destroyed is left out of
    // the counts the tests wait on.
    if (G_TYPE_CHECK_INSTANCE_TYPE(item->data, type) &&
        gtk_widget_get_visible(GTK_WIDGET(item->data))) {
      found.push_back(static_cast<Window*>(item->data));
    }
  }
  g_list_free(toplevels);
  return found;
}

std::vector<GtkFileChooserDialog*> open_choosers() {
  return visible_toplevels<GtkFileChooserDialog>(GTK_TYPE_FILE_CHOOSER_DIALOG);
}

// The open message boxes: questions whether to replace a file, or the host's other questions.
std::vector<GtkMessageDialog*> open_questions() {
  return visible_toplevels<GtkMessageDialog>(GTK_TYPE_MESSAGE_DIALOG);
}

std::string question_text(GtkMessageDialog* question) {
  gchar* text = nullptr;
  // g_object_get hands back a copy of the property. It is copied into a std::string and freed, and
  // a null text becomes empty.
  g_object_get(question, "text", &text, nullptr);
  std::string copy = text != nullptr ? text : "";
  g_free(text);
  return copy;
}

bool is_ready(std::future<Choice>& call) {
  // A zero wait polls without blocking, which matters because the main thread must keep driving
  // the dialogs.
  return call.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool wait_for_choosers(std::size_t count) {
  // Waits through run_until until exactly count file choosers are shown, and returns whether that
  // happened.
  return run_until([&] { return open_choosers().size() == count; });
}

std::string current_folder(GtkFileChooser* chooser) {
  // The returned name is newly allocated or null. It is copied here and then freed.
  char* name = gtk_file_chooser_get_current_folder(chooser);
  std::string folder = name != nullptr ? name : "";
  g_free(name);
  return folder;
}

// Goes to the folder, waits until the chooser has shown it, and types the name.
void type_name(GtkFileChooser* chooser, const std::filesystem::path& folder, const char* name) {
  gtk_file_chooser_set_current_folder(chooser, folder.c_str());
  // The folder switch does not take effect at once, so the chooser is polled until it reports the
  // new folder.
  ASSERT_TRUE(run_until([&] { return current_folder(chooser) == folder.string(); }));
  // A predicate that is never true turns run_until into a half-second pause while the main loop
  // keeps running.
  run_until([] { return false; }, 0.5);  // the folder's listing loads after the switch
  // A null name keeps the name the dialog proposed, as the several-dialogs test relies on.
  if (name != nullptr) gtk_file_chooser_set_current_name(chooser, name);
}

void press(GtkDialog* dialog, gint response) {
  // Clicking the button bound to the response makes the dialog handle it exactly as it would a
  // user's click.
  gtk_button_clicked(GTK_BUTTON(gtk_dialog_get_widget_for_response(dialog, response)));
}
void press(GtkFileChooserDialog* chooser, gint response) { press(GTK_DIALOG(chooser), response); }

// Runs the call on a worker thread and keeps the main loop going until it answers.
Choice answered(std::future<Choice>& call) {
  // The main loop runs until the worker's answer is ready, because the dialog the worker waits on
  // is driven from that loop.
  EXPECT_TRUE(run_until([&] { return is_ready(call); }));
  return call.get();
}

class FileDialogsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Without a display, every test in the suite fails here.
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "these tests need a display";
  }
  void SetUp() override {
    // The process id and test name keep test runs and individual tests from sharing files.
    // TearDown removes the folder.
    folder = std::filesystem::temp_directory_path() /
             ("mg-dialogs-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::future<Choice> save(std::string name, const std::vector<FileFilter>& filters = kJson) {
    // save_file runs on a new thread because the dialogs refuse the main thread. filters is
    // captured by reference, so it must outlive the call, and every caller passes one of the
    // file-scope vectors.
    return std::async(std::launch::async,
                      [this, name, &filters] { return dialogs.save_file(filters, name); });
  }

  // Opens a save dialog and accepts the name "victim" where "victim.json" exists, so the user is
  // asked whether to replace it.
  std::future<Choice> save_over_victim() {
    // "victim" plus the appended .json names this existing file, which is what brings up the
    // replacement question.
    std::ofstream(folder / "victim.json") << "precious";
    auto call = save("proposed.json");
    // On failure, the unanswered future is still returned, and ADD_FAILURE marks the test as
    // failed without stopping it.
    if (!wait_for_choosers(1)) {
      ADD_FAILURE() << "no chooser opened";
      return call;
    }
    type_name(GTK_FILE_CHOOSER(open_choosers().front()), folder, "victim");
    press(open_choosers().front(), GTK_RESPONSE_ACCEPT);
    // The replacement question is a GtkMessageDialog, so exactly one must be open.
    EXPECT_TRUE(run_until([] { return open_questions().size() == 1; }));
    return call;
  }

  std::filesystem::path folder;
  // This is the object under test, shared by every call within one test.
  GtkFileDialogs dialogs;
};

TEST_F(FileDialogsTest, SaveAppendsTheFirstExtensionToANameTypedWithoutOne) {
  struct Case {
    const char* typed;
    const std::vector<FileFilter>* filters;
    const char* saved;
  };
  // "Ann" gains .json. "Ann.json" and "Ann.txt" are kept as typed, since any extension stops the
  // append. "Bo" with kCharacter gains .mgchar.
  const Case cases[] = {
      {"Ann", &kJson, "Ann.json"},
      {"Ann.json", &kJson, "Ann.json"},
      {"Ann.txt", &kJson, "Ann.txt"},
      {"Bo", &kCharacter, "Bo.mgchar"},
  };
  for (const Case& c : cases) {
    auto call = save("proposed.json", *c.filters);
    ASSERT_TRUE(wait_for_choosers(1)) << c.typed;
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(open_choosers().front());
    // The chooser first shows the name the caller proposed.
    EXPECT_STREQ(gtk_file_chooser_get_current_name(chooser), "proposed.json");
    type_name(chooser, folder, c.typed);
    press(open_choosers().front(), GTK_RESPONSE_ACCEPT);
    const Choice choice = answered(call);
    ASSERT_TRUE(choice.ok()) << choice.error();
    ASSERT_TRUE(choice->has_value()) << c.typed;
    EXPECT_EQ(**choice, folder / c.saved) << c.typed;
  }
}

TEST_F(FileDialogsTest, AnExistingFileIsAnsweredOnlyOnceTheUserConfirmsItsReplacement) {
  struct Case {
    const char* label;
    const char* existing;  // made before the dialog opens
    bool as_link;          // a link to nowhere in place of a file
    const char* typed;
    const char* replaced;  // the file the question names
  };
  const Case cases[] = {
      {"extension added to the name typed", "victim.json", false, "victim", "victim.json"},
      {"name typed in full", "victim.json", false, "victim.json", "victim.json"},
      {"a link to nowhere", "dangling.json", true, "dangling", "dangling.json"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path existing = folder / c.existing;
    if (c.as_link) {
      // A symlink whose target does not exist must still bring the question, and the question
      // names the link.
      std::filesystem::create_symlink(folder / "nowhere", existing);
    } else {
      std::ofstream(existing) << "precious";
    }
    auto call = save("proposed.json");
    ASSERT_TRUE(wait_for_choosers(1)) << c.label;
    type_name(GTK_FILE_CHOOSER(open_choosers().front()), folder, c.typed);
    press(open_choosers().front(), GTK_RESPONSE_ACCEPT);
    ASSERT_TRUE(run_until([] { return open_questions().size() == 1; })) << c.label;
    EXPECT_NE(question_text(open_questions().front()).find(std::string("\"") + c.replaced + "\""),
              std::string::npos)
        << c.label << ": " << question_text(open_questions().front());
    // The worker stays blocked while the question is open.
    EXPECT_FALSE(is_ready(call)) << c.label << ": answered before the user confirmed";

    press(GTK_DIALOG(open_questions().front()), GTK_RESPONSE_ACCEPT);
    const Choice choice = answered(call);
    ASSERT_TRUE(choice.ok()) << choice.error();
    EXPECT_EQ(choice->value_or(""), folder / c.replaced) << c.label;
    EXPECT_TRUE(open_questions().empty()) << c.label;
    // Confirming only answers the path. The existing file's content is left as it was.
    if (!c.as_link) {
      EXPECT_EQ(read_file(existing), "precious") << c.label;
    }
  }
}

TEST_F(FileDialogsTest, DecliningTheReplacementGoesBackToTheChooserWithTheNameTyped) {
  auto call = save_over_victim();
  ASSERT_EQ(open_questions().size(), 1u);
  // Declining the question leaves the save call pending and puts the chooser back with the typed
  // name and the folder.
  press(GTK_DIALOG(open_questions().front()), GTK_RESPONSE_CANCEL);

  ASSERT_TRUE(wait_for_choosers(1));
  EXPECT_TRUE(open_questions().empty());
  EXPECT_FALSE(is_ready(call));
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(open_choosers().front());
  // The name is still the bare "victim" that was typed, with no extension added.
  EXPECT_STREQ(gtk_file_chooser_get_current_name(chooser), "victim");
  EXPECT_EQ(current_folder(chooser), folder.string());
  // Another name that is free is answered at once.
  gtk_file_chooser_set_current_name(chooser, "fresh");
  press(open_choosers().front(), GTK_RESPONSE_ACCEPT);
  const Choice choice = answered(call);
  ASSERT_TRUE(choice.ok()) << choice.error();
  EXPECT_EQ(choice->value_or(""), folder / "fresh.json");
  EXPECT_EQ(read_file(folder / "victim.json"), "precious");
}

TEST_F(FileDialogsTest, ClosingTheWindowWhileTheQuestionIsOpenAnswersCancelled) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_show(window);
  // Ties every dialog to this window's lifetime.
  dialogs.close_with(window);
  auto call = save_over_victim();
  ASSERT_EQ(open_questions().size(), 1u);
  // Destroying the window while the question is open closes both the question and the chooser. The
  // call is then answered ok with no path, not with an error.
  gtk_widget_destroy(window);
  const Choice choice = answered(call);
  ASSERT_TRUE(choice.ok());
  EXPECT_FALSE(choice->has_value());
  EXPECT_TRUE(open_questions().empty());
  EXPECT_TRUE(open_choosers().empty());
}

TEST_F(FileDialogsTest, CancelAnswersNoChoice) {
  auto call = save("a.json");
  ASSERT_TRUE(wait_for_choosers(1));
  press(open_choosers().front(), GTK_RESPONSE_CANCEL);
  const Choice choice = answered(call);
  ASSERT_TRUE(choice.ok());
  // Cancel is an ok answer with no path, not an error.
  EXPECT_FALSE(choice->has_value());
}

TEST_F(FileDialogsTest, SeveralDialogsAreOpenAtOnce) {
  auto first = save("first.json");
  auto second = save("second.json");
  auto third = std::async(std::launch::async, [this] { return dialogs.pick_file(kCharacter); });
  ASSERT_TRUE(wait_for_choosers(3));
  // The order of the choosers is not fixed, so the open dialog from pick_file is told apart by its
  // action and cancelled. Both saves accept the name they proposed in the test folder.
  for (GtkFileChooserDialog* chooser : open_choosers()) {
    if (gtk_file_chooser_get_action(GTK_FILE_CHOOSER(chooser)) == GTK_FILE_CHOOSER_ACTION_OPEN) {
      press(chooser, GTK_RESPONSE_CANCEL);
      continue;
    }
    type_name(GTK_FILE_CHOOSER(chooser), folder, nullptr);
    press(chooser, GTK_RESPONSE_ACCEPT);
  }
  const Choice a = answered(first), b = answered(second), c = answered(third);
  ASSERT_TRUE(a.ok() && b.ok() && c.ok());
  EXPECT_EQ(a->value_or(""), folder / "first.json");
  EXPECT_EQ(b->value_or(""), folder / "second.json");
  EXPECT_FALSE(c->has_value());
}

TEST_F(FileDialogsTest, ClosingTheWindowAnswersCancelled) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_show(window);
  dialogs.close_with(window);
  auto first = save("a.json");
  auto second = std::async(std::launch::async, [this] { return dialogs.pick_file(kCharacter); });
  ASSERT_TRUE(wait_for_choosers(2));
  // Destroying the window answers every open dialog as cancelled and closes them all.
  gtk_widget_destroy(window);
  const Choice a = answered(first), b = answered(second);
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_FALSE(a->has_value());
  EXPECT_FALSE(b->has_value());
  EXPECT_TRUE(open_choosers().empty());
  // A command that asks after the window closed is not left waiting.
  auto late = save("late.json");
  // Once the window has gone, a later save is answered at once with no path, without opening a
  // chooser.
  const Choice c = answered(late);
  ASSERT_TRUE(c.ok());
  EXPECT_FALSE(c->has_value());
}

// A question over the window, as the import asks it before a stored character is replaced.
class QuestionTest : public FileDialogsTest {
 protected:
  void SetUp() override {
    FileDialogsTest::SetUp();
    // Each question test gets its own window and ties the dialogs to it.
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_show(window);
    dialogs.close_with(window);
  }
  void TearDown() override {
    // window is null when the test has already destroyed it.
    if (window != nullptr) gtk_widget_destroy(window);
    FileDialogsTest::TearDown();
  }

  std::future<Result<bool>> ask() {
    return std::async(std::launch::async, [this] {
      // The three strings are the question, its secondary text and the accept button's label.
      return dialogs.confirm({"Replace the stored character?", "It is overwritten.", "_Replace"});
    });
  }
  Result<bool> answer_of(std::future<Result<bool>>& call) {
    EXPECT_TRUE(run_until(
        [&] { return call.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return call.get();
  }

  GtkWidget* window = nullptr;
};

TEST_F(QuestionTest, AsksOverTheWindowWithCancelAsTheDefault) {
  struct Case {
    const char* label;
    gint pressed;
    bool accepted;
  };
  for (const Case& c :
       {Case{"cancel", GTK_RESPONSE_CANCEL, false}, Case{"replace", GTK_RESPONSE_ACCEPT, true}}) {
    auto call = ask();
    ASSERT_TRUE(run_until([] { return open_questions().size() == 1; })) << c.label;
    GtkMessageDialog* question = open_questions().front();
    EXPECT_EQ(question_text(question), "Replace the stored character?") << c.label;
    EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(question)), GTK_WINDOW(window)) << c.label;
    GtkWidget* cancel =
        gtk_dialog_get_widget_for_response(GTK_DIALOG(question), GTK_RESPONSE_CANCEL);
    GtkWidget* replace =
        gtk_dialog_get_widget_for_response(GTK_DIALOG(question), GTK_RESPONSE_ACCEPT);
    ASSERT_NE(cancel, nullptr);
    ASSERT_NE(replace, nullptr);
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(cancel)), "_Cancel") << c.label;
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(replace)), "_Replace") << c.label;
    // Cancel is the default button, so pressing Enter declines the question.
    EXPECT_TRUE(gtk_widget_has_default(cancel)) << c.label;
    press(GTK_DIALOG(question), c.pressed);
    const Result<bool> answer = answer_of(call);
    ASSERT_TRUE(answer.ok()) << c.label;
    // Replace answers true and Cancel answers false, and either way the question closes.
    EXPECT_EQ(*answer, c.accepted) << c.label;
    EXPECT_TRUE(open_questions().empty()) << c.label;
  }
}

TEST_F(QuestionTest, ClosingTheWindowDeclinesAnOpenQuestionAndEveryLaterOne) {
  auto open = ask();
  ASSERT_TRUE(run_until([] { return open_questions().size() == 1; }));
  // std::exchange clears window so that TearDown does not destroy it a second time.
  gtk_widget_destroy(std::exchange(window, nullptr));
  const Result<bool> declined = answer_of(open);
  ASSERT_TRUE(declined.ok());
  // A question closed with its window is answered false, not as an error. Any question asked
  // afterwards is answered false at once.
  EXPECT_FALSE(*declined);
  EXPECT_TRUE(open_questions().empty());
  auto late = ask();
  const Result<bool> late_answer = answer_of(late);
  ASSERT_TRUE(late_answer.ok());
  EXPECT_FALSE(*late_answer);
}

TEST_F(FileDialogsTest, TheMainThreadIsRefused) {
  // Awaiting a dialog on the main thread returns an error instead of blocking the loop the dialog
  // needs.
  const Choice choice = dialogs.pick_file(kJson);
  ASSERT_FALSE(choice.ok());
  EXPECT_EQ(choice.error(), "a file dialog cannot be awaited on the main thread");
  const Result<bool> answer = dialogs.confirm({"?", "", "_Replace"});
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "a question cannot be awaited on the main thread");
}

}  // namespace
}  // namespace mg::host
