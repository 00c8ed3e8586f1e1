// The GTK page channel's replies in a real web view: a reply let go unanswered on a worker thread
// is released through the main thread, where WebKit then settles the page's promise; a reply
// keeps no script context while it waits (a context kept past the engine's own release ends its
// virtual machine with a crash), and answered once that context is gone it still gives the page
// its value.
#include "host/shell/gtk/page_channel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "test_window.h"

namespace mg::host::shell {
namespace {

// Hands every reply to a thread of its own, which lets it go unanswered.
struct DroppingHandler : PageCallHandler {
  void take_call(std::optional<PostedCall>, std::unique_ptr<CallReply> reply) override {
    std::thread([reply = std::move(reply), this]() mutable {
      reply.reset();
      ++dropped;
    }).detach();
  }
  void page_changed() override {}
  std::atomic<int> dropped = 0;
};

TEST(GtkPageChannel, RepliesLetGoUnansweredOnWorkerThreadsAreReleased) {
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "this test needs a display";
  testing_window::serve_test_bundle({{"mgtest://app/index.html", "<!doctype html><p>app</p>"}});
  testing_window::TestWindow window;
  GtkPageChannel page(window.view());
  DroppingHandler handler;
  page.take_calls(&handler);
  ASSERT_TRUE(window.load("mgtest://app/index.html"));
  const std::string settled = window.run_script(R"(
    const post = () => window.webkit.messageHandlers.marrowgate
        .postMessage({cmd: "c", key: "k", args: "{}"}).then((value) => "settled with " + value, () => "rejected");
    const all = await Promise.all([post(), post(), post()]);
    return all.join();)");
  EXPECT_EQ(handler.dropped, 3);
  // WebKit settles the promise of a reply released unanswered with no value.
  EXPECT_EQ(settled, "settled with undefined,settled with undefined,settled with undefined");
  page.take_calls(nullptr);
}

// Keeps every reply for the test to answer.
struct KeepingHandler : PageCallHandler {
  void take_call(std::optional<PostedCall>, std::unique_ptr<CallReply> reply) override {
    kept.push_back(std::move(reply));
  }
  void page_changed() override {}
  std::vector<std::unique_ptr<CallReply>> kept;
};

TEST(GtkPageChannel, AWaitingReplyKeepsNoScriptContextAndStillGivesItsValue) {
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "this test needs a display";
  testing_window::serve_test_bundle({{"mgtest://app/index.html", "<!doctype html><p>app</p>"}});
  testing_window::TestWindow window;
  // Connected before the channel's handler, which ends the signal: a weak reference to the
  // context the message came in.
  struct Seen {
    GWeakRef context;
    bool message = false;
  } seen;
  g_weak_ref_init(&seen.context, nullptr);
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(window.view());
  g_signal_connect(content, "script-message-with-reply-received::marrowgate",
                   G_CALLBACK(+[](WebKitUserContentManager*, JSCValue* message,
                                  WebKitScriptMessageReply*, gpointer data) -> gboolean {
                     auto* seen = static_cast<Seen*>(data);
                     g_weak_ref_set(&seen->context, jsc_value_get_context(message));
                     seen->message = true;
                     return FALSE;
                   }),
                   &seen);
  GtkPageChannel page(window.view());
  KeepingHandler handler;
  page.take_calls(&handler);
  ASSERT_TRUE(window.load("mgtest://app/index.html"));
  // Answers once the message's context is gone, which it can be only if the reply keeps none.
  struct Answering {
    GWeakRef* context;
    KeepingHandler* handler;
    bool context_gone = false;
  } answering{&seen.context, &handler};
  const guint answerer = g_timeout_add(
      100,
      +[](gpointer data) -> gboolean {
        auto* state = static_cast<Answering*>(data);
        if (state->handler->kept.empty()) return G_SOURCE_CONTINUE;
        if (auto* alive = static_cast<GObject*>(g_weak_ref_get(state->context))) {
          g_object_unref(alive);
          return G_SOURCE_CONTINUE;
        }
        state->context_gone = true;
        state->handler->kept.front()->fulfil("1late");
        return G_SOURCE_REMOVE;
      },
      &answering);
  const std::string settled = window.run_script(R"(
    const value = await window.webkit.messageHandlers.marrowgate
        .postMessage({cmd: "c", key: "k", args: "{}"});
    return "settled with " + value;)");
  if (!answering.context_gone) g_source_remove(answerer);
  ASSERT_TRUE(seen.message);
  EXPECT_TRUE(answering.context_gone) << "the waiting reply kept its message's context alive";
  EXPECT_EQ(settled, "settled with 1late");
  page.take_calls(nullptr);
  g_weak_ref_clear(&seen.context);
}

}  // namespace
}  // namespace mg::host::shell
