// The scripted page facilities: the test controls the clock, the fetches and the host.

#include "framework/testing/scripted_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mg::ui {
namespace {

// Time adds up across advance calls. At 499 only the timer due at 100 has fired, since the one due
// at 200 was cancelled; the timer due at 500 needs one more step.
TEST(ScriptedPage, TimersFireInDueOrderAndACancelledOneNever) {
  ScriptedPage page;
  std::vector<std::string> fired;
  Timer late(page, 500, [&] { fired.push_back("late"); });
  Timer early(page, 100, [&] { fired.push_back("early"); });
  Timer dropped(page, 200, [&] { fired.push_back("dropped"); });
  dropped.cancel();
  page.advance(499);
  EXPECT_EQ(fired, (std::vector<std::string>{"early"}));
  EXPECT_TRUE(late.pending());
  page.advance(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"early", "late"}));
  EXPECT_FALSE(late.pending());
}

// Destroying the handle at the end of this scope removes the timer from the page, so it never
// fires and none is left waiting.
TEST(ScriptedPage, ATimerDroppedWithItsHandleNeverFires) {
  ScriptedPage page;
  bool fired = false;
  {
    Timer timer(page, 10, [&] { fired = true; });
  }
  page.advance(100);
  EXPECT_FALSE(fired);
  EXPECT_EQ(page.waiting_timers(), 0u);
}

// A fetch settles in two steps, the response and then its text. refuse fails the first step,
// respond_unreadable fails the second, and respond succeeds in both.
TEST(ScriptedPage, FetchKeepsTheRequestAndTheBodyApart) {
  ScriptedPage page;
  std::vector<std::string> outcome;
  auto start = [&](const std::string& url) {
    page.fetch(url, [&outcome](Result<std::shared_ptr<Page::Response>> response) {
      if (!response) {
        outcome.push_back("fetch: " + response.error());
        return;
      }
      (*response)->text([&outcome](Result<std::string> body) {
        outcome.push_back(body ? "body: " + *body : "read: " + body.error());
      });
    });
  };
  start("/a.json");
  start("/b.json");
  start("/c.json");
  // Waiting fetches are listed in start order. The outcomes below come in settling order instead:
  // c, b, a.
  EXPECT_EQ(page.waiting_fetches(), (std::vector<std::string>{"/a.json", "/b.json", "/c.json"}));
  EXPECT_TRUE(page.refuse("/c.json", "TypeError: Failed to fetch"));
  EXPECT_TRUE(page.respond_unreadable("/b.json", "TypeError: network error"));
  EXPECT_TRUE(page.respond("/a.json", "{}"));
  // "/a.json" is no longer waiting once answered, so a second respond returns false and delivers
  // nothing.
  EXPECT_FALSE(page.respond("/a.json", "again"));
  EXPECT_EQ(outcome, (std::vector<std::string>{"fetch: TypeError: Failed to fetch",
                                               "read: TypeError: network error", "body: {}"}));
}

// answer and reject each settle the oldest waiting call, so the three calls get an array, a
// refusal and a string in turn. A fourth answer finds nothing waiting and returns false.
TEST(ScriptedPage, HostCallsAreRecordedAndAnsweredInOrder) {
  ScriptedPage page;
  // Each answer as "answer: {json}" or "refused: {text}".
  std::vector<std::string> answers;
  const auto note = [&](HostAnswer a) {
    answers.push_back(a ? "answer: " + a->dump() : "refused: " + a.error());
  };
  page.invoke("list_characters", nullptr, note);
  page.invoke("delete_character", {{"id", "x"}}, note);
  page.invoke("export_foundry_json", nullptr, note);
  ASSERT_EQ(page.host_calls().size(), 3u);
  EXPECT_EQ(page.host_calls()[1].args, (nlohmann::json{{"id", "x"}}));
  EXPECT_TRUE(page.answer(nlohmann::json::array()));
  EXPECT_TRUE(page.reject("not found"));
  EXPECT_TRUE(page.answer("/home/user/Kes.json"));
  EXPECT_FALSE(page.answer(nullptr));
  EXPECT_EQ(answers, (std::vector<std::string>{"answer: []", "refused: not found",
                                               "answer: \"/home/user/Kes.json\""}));
}

// A page that only answers values hands a caller who reads text the value written out; a
// refusal stays a refusal, also one whose text is JSON.
TEST(ScriptedPage, AHostCallForTextGetsTheAnswerAsJsonText) {
  // Answers reach the text caller as compact JSON, so a string answer arrives in quotes.
  // reject("[]") stays a refusal even though its text parses as JSON.
  ScriptedPage page;
  std::vector<std::string> answers;
  const auto note = [&](HostText a) {
    answers.push_back(a ? "answer: " + *a : "refused: " + a.error());
  };
  page.invoke_text("list_characters", nullptr, note);
  page.invoke_text("list_characters", nullptr, note);
  page.invoke_text("export_foundry_json", nullptr, note);
  EXPECT_TRUE(page.answer(nlohmann::json::array({{{"name", "Kes"}}})));
  EXPECT_TRUE(page.reject("[]"));
  EXPECT_TRUE(page.answer("/home/user/Kes.json"));
  EXPECT_EQ(answers, (std::vector<std::string>{"answer: [{\"name\":\"Kes\"}]", "refused: []",
                                               "answer: \"/home/user/Kes.json\""}));
}

// The İ case expects an i followed by further bytes, so lowering can make the text longer. Empty
// input gives empty output.
TEST(ScriptedPage, LowerCasesTheWholeOfUnicode) {
  ScriptedPage page;
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c : {Case{"Troll", "troll"}, Case{"ÄÖÜ", "äöü"}, Case{"ΣΟΦΙΑ", "σοφια"},
                        Case{"ΟΔΟΣ", "οδος"}, Case{"İ", "i\xCC\x87"}, Case{"", ""}}) {
    EXPECT_EQ(page.to_lower(c.in), c.out) << c.in;
  }
}

TEST(ScriptedPage, RandomBytesComeFromTheQueue) {
  ScriptedPage page;
  // Only three bytes are queued. The four-byte request gets them in order and then 0 for the rest,
  // so every 9 is overwritten.
  page.queue_random({1, 2, 3});
  std::vector<std::uint8_t> bytes(4, 9);
  page.random_bytes(bytes);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3, 0}));
}

}  // namespace
}  // namespace mg::ui
