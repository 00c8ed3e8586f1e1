// The real transport in a real window: a page of the test bundle calls the host through the
// injected host API object, over the GTK backend's page channel, and the answers come back
// through the main loop.

#include "host/bridge/page_bridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "host/shell/gtk/page_channel.h"
#include "test_window.h"

namespace mg::host {
namespace {

using testing_window::TestWindow;

// A fixed invocation key of twenty characters, the length make_invocation_key produces. Raw posts
// in the tests below send it, or a wrong one, by hand.
constexpr const char* kKey = "0123456789abcdefghij";
const shell::AppOrigin kOrigin{"mgtest", "app"};

// Links for the click tests. Two open a new context with target _blank, and one of them holds an
// inner span, so a click can land on a child. One link is plain, one has a file URL, and one
// navigates within the origin.
constexpr const char* kAppPage = R"(<!doctype html><html><body>
  <a id="blank" target="_blank" href="https://example.org/news?a=1">news</a>
  <a id="plain" href="https://example.org/plain">plain</a>
  <a id="mail" target="_blank" href="mailto:someone@example.org"><span id="inner">mail</span></a>
  <a id="file" target="_blank" href="file:///etc/passwd">file</a>
  <a id="local" href="mgtest://app/second.html">second</a>
</body></html>)";

// Counts runs of the count command. It is atomic because commands can run on the worker pools
// while the test reads the value on the main thread.
std::atomic<int> counted_runs = 0;

struct EchoArguments {
  nlohmann::json value;
};
// Lets the JSON record reader fill EchoArguments from the key "value". A call without that key is
// therefore refused with the missing-key text checked in FailuresRejectWithAPlainString.
template <::mg::json::RecordOf<EchoArguments> R, class Visit>
void visit_fields(R& args, Visit&& visit) {
  visit("value", args.value);
}

Result<Reply> noop(AppHandle&, const NoArguments&) { return Reply{nlohmann::json(nullptr)}; }
Result<Reply> echo(AppHandle&, const EchoArguments& args) { return Reply{args.value}; }
// Returns a fixed error text, so a test can check that a command's failure reaches the page
// unchanged as the rejection.
Result<Reply> fail(AppHandle&, const NoArguments&) { return Error{"No space left on device"}; }
Result<Reply> count(AppHandle&, const NoArguments&) {
  ++counted_runs;
  return Reply{nlohmann::json(nullptr)};
}

const std::vector<CommandEntry> kTable{
    command_entry<noop>("noop"),
    command_entry<echo>("echo"),
    command_entry<fail>("fail"),
    command_entry<count>("count"),
};

// Serves every service the app handle and the bridge are given. Paths and file pickers fail or
// give nothing, open_url records each URL, and the page dialogs record their text. ask_yes_no
// answers at once with confirm_answer.
struct FakeServices : PathService, DialogService, OpenerService, PageDialogs {
  Result<std::filesystem::path> app_data_dir() override { return Error{"no paths here"}; }
  Result<std::optional<std::filesystem::path>> pick_file(const std::vector<FileFilter>&) override {
    return std::optional<std::filesystem::path>{};
  }
  Result<std::optional<std::filesystem::path>> save_file(const std::vector<FileFilter>&,
                                                         const std::string&) override {
    return std::optional<std::filesystem::path>{};
  }
  Result<bool> confirm(const Question&) override { return false; }
  Status open_path(const std::filesystem::path&) override { return Error{"not in this test"}; }
  Status open_url(std::string_view url) override {
    opened.emplace_back(url);
    return {};
  }
  void show_message(const std::string& text) override { messages.push_back(text); }
  void ask_yes_no(const std::string& text, std::function<void(bool)> answer) override {
    messages.push_back(text);
    answer(confirm_answer);
  }

  std::vector<std::string> opened;
  std::vector<std::string> messages;
  bool confirm_answer = true;
};

// One window, channel, router and bridge for the whole suite: starting a web view takes a while.
struct Host {
  FakeServices services;
  // The same object is passed as each of the three services.
  AppHandle app{services, services, services};
  WorkerPool pool{2, 4};
  WorkerPool lane{1, 1};
  // Members are built in declaration order, so each one here is declared after everything it is
  // given: the router after app and both pools, the page channel after window, and the bridge
  // after page, router and services.
  RouterSetup router{kTable, app, pool, lane};
  TestWindow window;
  shell::GtkPageChannel page{window.view()};
  PageBridge bridge{page, {kOrigin, kKey, router, services, services}};
};

class PageBridgeTest : public ::testing::Test {
 protected:
  // GTK has to be initialised before any window is made. Without a display the whole suite stops
  // here.
  static void SetUpTestSuite() {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "these tests need a display";
    // Two pages belong to the app origin and one to another, for the origin tests.
    testing_window::serve_test_bundle({
        {"mgtest://app/index.html", kAppPage},
        {"mgtest://app/second.html", "<!doctype html><p>second</p>"},
        {"mgtest://other/index.html", "<!doctype html><p>another origin</p>"},
    });
    // Host is built once, after GTK is up, and shared by every test until TearDownTestSuite
    // deletes it.
    host = new Host;
  }
  static void TearDownTestSuite() { delete host; }

  // The window and services are shared, so each test starts again on the app page with cleared
  // records and a zero count. A test that loads another page then leaves nothing behind for the
  // next one.
  void SetUp() override {
    services.opened.clear();
    services.messages.clear();
    counted_runs = 0;
    ASSERT_TRUE(window.load("mgtest://app/index.html"));
  }

  static inline Host* host = nullptr;
  // These references are bound in each fixture object to the one Host, which SetUpTestSuite has
  // built before any fixture exists.
  FakeServices& services = host->services;
  TestWindow& window = host->window;
};

// Sends `times` messages straight to the handler and tells how the last one settled: "resolved",
// "rejected: <reason>", or "pending" when it has not by the time the promise `later` (a script
// expression) has.
std::string post_directly(const std::string& key, int times, const std::string& later) {
  // Posts to the raw message handler, bypassing the injected API, so the test chooses the key.
  // With times 3, the loop posts twice and the last post is raced against `later`. A dropped call
  // never settles, so "pending" is how a drop is seen.
  return R"(
    const post = () => window.webkit.messageHandlers.marrowgate
        .postMessage({cmd: "count", key: ")" +
         key + R"(", args: "{}"})
        .then(() => "resolved", (reason) => "rejected: " + reason);
    for (let i = 1; i < )" +
         std::to_string(times) + R"(; i++) post();
    const last = post();
    return await Promise.race([last, ()" +
         later + R"().then(() => "pending")]);)";
}

// Waits for an answer for at most ten seconds.
constexpr const char* kAnswerBound = "new Promise((resolve) => setTimeout(resolve, 10000))";
// A call sent after the others, answered once the host has taken them.
constexpr const char* kLaterCall = R"(window.marrowgate.invoke("echo", {value: 0}))";

// Page values become JSON before they reach the host. The Map becomes an object, the undefined
// field disappears, and the Uint8Array becomes an array of numbers. The echoed object comes back
// with its keys sorted.
TEST_F(PageBridgeTest, ACallResolvesWithTheResult) {
  EXPECT_EQ(
      window.run_script(R"(
    const value = await window.marrowgate.invoke("echo", {value: {
      map: new Map([["k", 1], ["j", [true]]]), gone: undefined, bytes: new Uint8Array([7, 8]),
      text: "é\n\"", six: 6, float: 6.5, nothing: null}});
    return JSON.stringify(value);)"),
      R"({"bytes":[7,8],"float":6.5,"map":{"j":[true],"k":1},"nothing":null,"six":6,"text":"é\n\""})");
  EXPECT_EQ(window.run_script(R"(return String(await window.marrowgate.invoke("noop"));)"), "null");
}

// invokeText resolves with the host's JSON text rather than a parsed value, so typeof gives
// "string" and the text is compared exactly.
TEST_F(PageBridgeTest, TheTextCallAnswersTheResultAsTheHostWroteIt) {
  EXPECT_EQ(window.run_script(R"(
    const text = await window.marrowgate.invokeText("echo", {value: {
      map: new Map([["k", 1]]), gone: undefined, bytes: new Uint8Array([7]), text: "é\n\"",
      float: 6.5, nothing: null}});
    return typeof text + ":" + text;)"),
            R"(string:{"bytes":[7],"float":6.5,"map":{"k":1},"nothing":null,"text":"é\n\""})");
  EXPECT_EQ(window.run_script(R"(return await window.marrowgate.invokeText("noop");)"), "null");
}

// Both entry points must reject with a plain string, not an Error object. This holds for a failing
// command, an unknown or wrongly cased name, an argument that cannot be read, and a command the
// grants refuse.
TEST_F(PageBridgeTest, FailuresRejectWithAPlainString) {
  struct Case {
    const char* call;  // the arguments of either call
    const char* rejection;
  };
  const Case cases[] = {
      {R"(("fail", {}))", "string:No space left on device"},
      {R"(("nope", null))", "string:command \"nope\" not found"},
      {R"(("Noop", null))", "string:command \"Noop\" not found"},
      {R"(("echo", null))",
       "string:cannot read argument \"value\" of command \"echo\": the key is missing"},
      {R"(("fs:write_file", {path: "/tmp/x"}))",
       "string:\"fs:write_file\" not allowed for this window"},
  };
  for (const char* call : {"invoke", "invokeText"}) {
    for (const Case& c : cases) {
      EXPECT_EQ(
          window.run_script(std::string("try { await window.marrowgate.") + call + c.call +
                            "; return 'resolved'; } catch (e) { return typeof e + ':' + e; }"),
          c.rejection)
          << call << c.call;
    }
  }
}

TEST_F(PageBridgeTest, NamesAreTakenWholeAndBrokenTextIsRefusedMended) {
  struct Case {
    const char* call;     // the arguments of postMessage
    const char* settled;  // the content of a script template literal
  };
  const Case cases[] = {
      {R"({cmd: "count\u0000junk", key: KEY, args: "{}"})",
       R"(rejected: command "count\u0000junk" not found)"},
      {R"({cmd: "count\u0000", key: KEY, args: "{}"})",
       R"(rejected: command "count\u0000" not found)"},
      {R"({cmd: "\u00e9\u20ac\ud83d\ude00\u0000\u2028", key: KEY, args: "{}"})",
       R"(rejected: command "\u00e9\u20ac\ud83d\ude00\u0000\u2028" not found)"},
      {R"({cmd: "count\ud800", key: KEY, args: "{}"})",
       R"(rejected: command "count\ufffd" not found)"},
      {R"({cmd: "\udc00count", key: KEY, args: "{}"})",
       R"(rejected: command "\ufffdcount" not found)"},
      {R"({cmd: "fs:read_file\ud800", key: KEY, args: "{}"})",
       R"(rejected: command "fs:read_file\ufffd" not found)"},
      {R"({cmd: "echo", key: KEY, args: '{"value":1}\ud800'})",
       R"(rejected: cannot read the arguments of command "echo": unpaired surrogate in the text)"},
      {R"({cmd: "echo", key: KEY, args: '{"value":"\\u0000"}\u0000'})",
       R"(rejected: cannot read the arguments of command "echo": trailing characters at line 1 column 19)"},
      {R"({cmd: "echo", key: KEY, args: '{"value":"\ud83d\ude00"}'})", R"(resolved: \ud83d\ude00)"},
  };
  // A raw reply starts with "1" when the call resolved, followed by the result's JSON. Any other
  // reply carries the rejection text after its first character.
  for (const Case& c : cases) {
    // Compared in the page, so that a NUL or a U+FFFD is compared as the page sees it.
    EXPECT_EQ(window.run_script(std::string("const KEY = \"") + kKey + R"(";
      const answer = await window.webkit.messageHandlers.marrowgate.postMessage()" +
                                c.call + R"();
      const settled = answer[0] === "1" ? "resolved: " + JSON.parse(answer.slice(1))
                                        : "rejected: " + answer.slice(1);
      return settled === `)" + c.settled +
                                R"(` ? "as expected" : JSON.stringify(settled);)"),
              "as expected")
        << c.call;
  }
  // No case may run count, not even the names that begin with "count".
  EXPECT_EQ(counted_runs, 0);
}

// The engine lets the script context of the page's messages go once it has been idle for about ten
// seconds (WebKitGTK 2.50: a new one came after 10.5 s, not after 6 s) and reads later messages in
// a new one. Calls that far apart, each round's first answered while its second is read, are all
// read and answered whole, and no context ends under a later message.
TEST_F(PageBridgeTest, CallsFarApartAreReadInTheirOwnContexts) {
  // Each round starts a call, waits past the idle limit, then awaits that call and sends another.
  // The values carry é and NUL, so a message that is cut or mis-decoded in a new context shows up
  // in the compared text.
  EXPECT_EQ(window.run_script(R"(
    const pause = () => new Promise((resolve) => setTimeout(resolve, 10500));
    const answers = [];
    for (let round = 0; round < 2; round++) {
      const early = window.marrowgate.invoke("echo", {value: "r" + round + "\u00e9\0"});
      await pause();
      answers.push(await early, await window.marrowgate.invoke("echo", {value: round}));
    }
    return JSON.stringify(answers);)"),
            R"(["r0é\u0000",0,"r1é\u0000",1])");
}

// The writes to window.marrowgate and to invoke are attempted and any error is swallowed. The
// check is that neither write had any effect.
TEST_F(PageBridgeTest, TheHostApiObjectIsFrozen) {
  EXPECT_EQ(window.run_script(R"(
    const api = window.marrowgate;
    try { window.marrowgate = {}; } catch {}
    try { api.invoke = null; } catch {}
    return [Object.isFrozen(api), window.marrowgate === api, typeof api.invoke,
            typeof api.invokeText].join();)"),
            "true,true,function,function");
}

// Two hundred calls are in flight at once, and answer i must equal i. A reply handed to the wrong
// promise fails the check.
TEST_F(PageBridgeTest, ManyCallsAtOnceAreAllAnswered) {
  EXPECT_EQ(window.run_script(R"(
    const calls = [];
    for (let i = 0; i < 200; i++) calls.push(window.marrowgate.invoke("echo", {value: i}));
    const answers = await Promise.all(calls);
    return String(answers.every((answer, i) => answer === i));)"),
            "true");
}

// The wrong-key call never settles, so the race ends "pending" once the later echo is answered.
// The single log line must not contain the real key. The right key then runs count exactly once.
TEST_F(PageBridgeTest, AWrongKeyIsDroppedWithOneLineThatKeepsTheKeySecret) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(window.run_script(post_directly("guessed", 1, kLaterCall)), "pending");
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(logged, "page call dropped: the invocation key does not match\n");
  EXPECT_EQ(logged.find(kKey), std::string::npos);
  EXPECT_EQ(counted_runs, 0);
  EXPECT_EQ(window.run_script(post_directly(kKey, 1, kAnswerBound)), "resolved");
  EXPECT_EQ(counted_runs, 1);
}

// Six hundred dropped calls across two page loads must give exactly two log lines, one per load
// rather than one per call.
TEST_F(PageBridgeTest, DroppedCallsWriteOneLinePerPageLoad) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(window.run_script(post_directly("guessed", 300, kLaterCall)), "pending");
  ASSERT_TRUE(window.load("mgtest://app/second.html"));
  EXPECT_EQ(window.run_script(post_directly("guessed", 300, kLaterCall)), "pending");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "page call dropped: the invocation key does not match\n"
            "page call dropped: the invocation key does not match\n");
  EXPECT_EQ(counted_runs, 0);
}

// Unlike a wrong key, which is dropped silently, a page of another origin is rejected at once with
// an Error, even when it sends the right key.
TEST_F(PageBridgeTest, APageOfAnotherOriginGetsNoHostApiAndIsRefusedAtOnce) {
  ASSERT_TRUE(window.load("mgtest://other/index.html"));
  EXPECT_EQ(window.run_script("return typeof window.marrowgate;"), "undefined");
  // Even with the right key, which such a page cannot know, nothing runs; every call is let go
  // at once, and the page load writes one line however many calls come.
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(window.run_script(post_directly(kKey, 2000, kAnswerBound)),
            "rejected: Error: the page is not of the application's origin");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "page call dropped: the page is not of the application's origin\n");
  EXPECT_EQ(counted_runs, 0);
  // On that page, an inserted script finds no host API, and a new-context link click reaches no
  // opener.
  EXPECT_EQ(window.run_script(R"(
    const script = document.createElement("script");
    script.textContent = "window.opener_ran = typeof window.marrowgate";
    document.body.append(script);
    const link = Object.assign(document.createElement("a"),
                               {href: "https://example.org/", target: "_blank"});
    document.body.append(link);
    link.click();
    return String(window.opener_ran);)"),
            "undefined");
  EXPECT_TRUE(services.opened.empty());
}

// A target _blank link, a click on a child of such a link, and a ctrl-click on a plain link all
// reach the opener in click order.
TEST_F(PageBridgeTest, ANewContextLinkGoesToTheOpenerAndTheWindowStays) {
  EXPECT_EQ(window.run_script(R"(
    document.getElementById("blank").click();
    document.getElementById("inner").click();
    document.getElementById("plain").dispatchEvent(
        new MouseEvent("click", {bubbles: true, cancelable: true, ctrlKey: true}));
    return "clicked";)"),
            "clicked");
  // URLs reach the opener asynchronously, so the main loop runs until all three have arrived.
  testing_window::run_until([&] { return services.opened.size() >= 3; });
  EXPECT_EQ(services.opened,
            (std::vector<std::string>{"https://example.org/news?a=1", "mailto:someone@example.org",
                                      "https://example.org/plain"}));
  // Each click has been decided: none of them took the window along.
  EXPECT_EQ(window.run_script("return location.href;"), "mgtest://app/index.html");
}

// A file URL, alt, meta and middle-button clicks, and a click the page cancels must not reach the
// opener. Only the final plain click is recorded.
TEST_F(PageBridgeTest, OtherClicksAreLeftAlone) {
  EXPECT_EQ(window.run_script(R"(
    const click = (id, init) => document.getElementById(id).dispatchEvent(
        new MouseEvent("click", {bubbles: true, cancelable: true, ...init}));
    click("file", {});
    click("blank", {altKey: true});
    click("blank", {metaKey: true});
    click("blank", {button: 1});
    const link = document.getElementById("blank");
    const cancel = (event) => event.preventDefault();
    link.addEventListener("click", cancel);
    link.click();
    link.removeEventListener("click", cancel);
    // A plain click last, which goes to the opener once the clicks before it have been decided.
    link.click();
    return "done";)"),
            "done");
  // Since the plain click comes last, waiting for the first recorded URL is enough to know the
  // earlier clicks were all decided.
  testing_window::run_until([&] { return !services.opened.empty(); });
  EXPECT_EQ(services.opened, (std::vector<std::string>{"https://example.org/news?a=1"}));
}

TEST_F(PageBridgeTest, APlainLinkNavigatesInsideTheWindow) {
  // The handler sets this flag on WEBKIT_LOAD_FINISHED.
  bool loaded = false;
  const gulong handler =
      g_signal_connect(window.view(), "load-changed",
                       G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer flag) {
                         if (event == WEBKIT_LOAD_FINISHED) *static_cast<bool*>(flag) = true;
                       }),
                       &loaded);
  window.run_script(R"(document.getElementById("local").click(); return "";)");
  const bool navigated = testing_window::run_until([&] { return loaded; });
  // The handler points at the local flag, so it is disconnected before the test can return.
  g_signal_handler_disconnect(window.view(), handler);
  ASSERT_TRUE(navigated);
  EXPECT_STREQ(webkit_web_view_get_uri(window.view()), "mgtest://app/second.html");
  // The page reached by navigating gets the host API again.
  EXPECT_EQ(window.run_script("return typeof window.marrowgate;"), "object");
  EXPECT_TRUE(services.opened.empty());
}

// Through the page, the opener grant and the file scope give the same refusal texts as the grant
// checks, and nothing is opened.
TEST_F(PageBridgeTest, TheOpenerRefusesAFileUrl) {
  EXPECT_EQ(window.run_script(R"(
    try {
      await window.marrowgate.invoke("opener:open_url", {url: "file:///etc/passwd"});
      return "opened";
    } catch (e) { return e; })"),
            "not allowed to open the URL \"file:///etc/passwd\"");
  EXPECT_EQ(window.run_script(R"(
    try { await window.marrowgate.invoke("fs:read_text_file", {path: "/etc/passwd"}); }
    catch (e) { return e; })"),
            "forbidden path: \"/etc/passwd\" is outside the allowed file-system scope");
  EXPECT_TRUE(services.opened.empty());
}

// alert returns undefined without waiting, while confirm returns a Promise that settles with
// ask_yes_no's answer. confirm(42) shows the argument reaching the host as the text "42".
TEST_F(PageBridgeTest, AlertReturnsAtOnceAndConfirmAnswersAPromise) {
  services.confirm_answer = false;
  EXPECT_EQ(window.run_script(R"(
    const alerted = alert("saved");
    const asked = confirm("delete?");
    return [alerted === undefined, asked instanceof Promise, await asked].join();)"),
            "true,true,false");
  services.confirm_answer = true;
  EXPECT_EQ(window.run_script("return String(await confirm(42));"), "true");
  EXPECT_EQ(services.messages, (std::vector<std::string>{"saved", "delete?", "42"}));
}

}  // namespace
}  // namespace mg::host
