/*
 * Checks that fetch_json requests the URL once and calls back only when the scripted page answers.
 * The answer is either the record or an error whose prefix tells a refused fetch ("fetch <url>:")
 * from a body that could not be read or did not parse into the record ("parse <url>:"). A fresh
 * ScriptedPage per case keeps one case's answers from reaching the next.
 */
#include "src/loader/fetch_json.h"

#include <gtest/gtest.h>

#include <optional>

#include "framework/testing/scripted_page.h"

namespace mg::ui {
namespace {

const std::string kUrl = "/assets/data/skills.json";

struct FetchCase {
  const char* name;
  void (*answer)(ScriptedPage&);
  std::string error;  // empty when the record is read
};

TEST(FetchJson, TellsFetchFailuresFromParseFailures) {
  // The HTML page is answered like any other body, so it fails as a parse error, not as a fetch
  // error.
  const FetchCase cases[] = {
      {"a readable body", [](ScriptedPage& p) { p.respond(kUrl, R"({"skills": []})"); }, ""},
      {"a rejected fetch", [](ScriptedPage& p) { p.refuse(kUrl, "TypeError: Failed to fetch"); },
       "fetch /assets/data/skills.json: TypeError: Failed to fetch"},
      {"an HTML error page with status 404",
       [](ScriptedPage& p) { p.respond(kUrl, "<html><body>Not Found</body></html>"); },
       "parse /assets/data/skills.json: expected value at line 1 column 1"},
      {"a body that cannot be read",
       [](ScriptedPage& p) { p.respond_unreadable(kUrl, "TypeError: network error"); },
       "parse /assets/data/skills.json: TypeError: network error"},
      {"a body that does not hold the record",
       [](ScriptedPage& p) { p.respond(kUrl, R"({"skills": [{"id": "con"}]})"); },
       "parse /assets/data/skills.json: `skills[0]`: missing field `name` at line 1 column 25"},
  };
  for (const FetchCase& c : cases) {
    ScriptedPage page;
    std::optional<Result<SkillListData>> answer;
    fetch_json<SkillListData>(page, kUrl, [&](Result<SkillListData> r) { answer = std::move(r); });
    // The request must already be waiting and the callback not yet run, because the result only
    // arrives once the page answers.
    EXPECT_EQ(page.waiting_fetches(), std::vector<std::string>{kUrl}) << c.name;
    EXPECT_FALSE(answer) << c.name;
    c.answer(page);
    ASSERT_TRUE(answer) << c.name;
    // Success maps to the empty string, so one comparison checks both outcomes.
    EXPECT_EQ(answer->ok() ? "" : answer->error(), c.error) << c.name;
  }
}

}  // namespace
}  // namespace mg::ui
