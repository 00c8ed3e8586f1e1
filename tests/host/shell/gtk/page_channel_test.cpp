// The GTK page channel's replies in a real web view: a reply let go unanswered on a worker thread
// is released through the main thread, where WebKit then settles the page's promise.
#include "host/shell/gtk/page_channel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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

}  // namespace
}  // namespace mg::host::shell
