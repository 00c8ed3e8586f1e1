/*
 * Drives load_game_data through a ScriptedPage, answering the five catalogue files in scripted
 * orders with some refused. Each case checks that the callback fires only after the last answer.
 * It also checks that the error reported belongs to the earliest failing file in kFileOrder, not
 * to the earliest refusal to arrive. On success it checks the row counts of each shipped table.
 */
#include "src/loader/load_game_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/testing/scripted_page.h"
#include "shipped_files.h"

namespace mg::ui {
namespace {

// The order the files are requested in, and the order that decides which failure is reported.
const std::vector<std::string> kFileOrder = {kPrioritiesUrl, kMetatypesUrl, kSkillsUrl,
                                             kQualitiesUrl, kGearUrl};

struct LoadCase {
  const char* name;
  std::vector<std::string> failing;       // refused fetches
  std::vector<std::string> answer_order;  // the order the answers arrive in
  std::string error;                      // empty when the catalogue loads
};

TEST(LoadGameData, WaitsForAllFiveAndReportsTheFirstFailureInFileOrder) {
  // In the gear-first case gear's refusal arrives first, but skills, earlier in file order, is
  // reported; when every file fails, priorities is reported even though it answers last.
  const LoadCase cases[] = {
      {"all load", {}, kFileOrder, ""},
      {"all load, answered backwards",
       {},
       {kGearUrl, kQualitiesUrl, kSkillsUrl, kMetatypesUrl, kPrioritiesUrl},
       ""},
      {"skills and gear fail, gear first",
       {kSkillsUrl, kGearUrl},
       {kGearUrl, kPrioritiesUrl, kSkillsUrl, kMetatypesUrl, kQualitiesUrl},
       "fetch /assets/data/skills.json: refused"},
      {"priorities fail first of all",
       {kPrioritiesUrl},
       {kPrioritiesUrl, kMetatypesUrl, kSkillsUrl, kQualitiesUrl, kGearUrl},
       "fetch /assets/data/priorities.json: refused"},
      {"every file fails",
       kFileOrder,
       {kQualitiesUrl, kGearUrl, kMetatypesUrl, kSkillsUrl, kPrioritiesUrl},
       "fetch /assets/data/priorities.json: refused"},
  };
  for (const LoadCase& c : cases) {
    ScriptedPage page;
    std::optional<Result<GameData>> answer;
    load_game_data(page, [&](Result<GameData> r) { answer = std::move(r); });
    // All five are requested at once, in file order.
    EXPECT_EQ(page.waiting_fetches(), kFileOrder) << c.name;
    for (std::size_t i = 0; i < c.answer_order.size(); ++i) {
      // Checked before each answer, so a callback run after the fourth answer would fail here.
      EXPECT_FALSE(answer) << c.name << ": answered before the last file";
      const std::string& url = c.answer_order[i];
      if (std::find(c.failing.begin(), c.failing.end(), url) != c.failing.end()) {
        page.refuse(url, "refused");
      } else {
        page.respond(url, shipped_file(url));
      }
    }
    ASSERT_TRUE(answer) << c.name;
    EXPECT_EQ(answer->ok() ? "" : answer->error(), c.error) << c.name;
    // The counts are those of the shipped files.
    if (answer->ok()) {
      EXPECT_EQ((*answer)->priorities.rows.size(), 5u) << c.name;
      EXPECT_EQ((*answer)->metatypes.metatypes.size(), 5u) << c.name;
      EXPECT_EQ((*answer)->skills.skills.size(), 19u) << c.name;
      EXPECT_EQ((*answer)->qualities.qualities.size(), 70u) << c.name;
      EXPECT_EQ((*answer)->gear.categories.size(), 10u) << c.name;
    }
  }
}

}  // namespace
}  // namespace mg::ui
