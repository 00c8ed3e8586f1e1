// The bridge to the host: argument objects under the host's keys, empty values kept, widened
// floats; answers handed on as they come.

#include <gtest/gtest.h>

#include <vector>

#include "framework/testing/scripted_page.h"
#include "src/bridge/invoke.h"
#include "src/library/args.h"
#include "src/screens/exports/export_args.h"

namespace mg::ui {
namespace {

// Each argument struct is turned into a JSON object. Empty texts and arrays are kept, not dropped.
// The dumped keys come out in alphabetical order, as nlohmann::json orders object keys by default.
TEST(HostArgs, UseTheHostsKeysAndKeepEmptyTextsAndLists) {
  const nlohmann::json character = {{"id", "c1"}, {"gear", nlohmann::json::array()}, {"name", ""}};
  const nlohmann::json summary = {{"id", "c1"}, {"last_modified", ""}, {"file_path", ""}};
  // 0.1f widened to double dumps as 0.10000000149011612. This shows the float value is passed
  // unrounded, not as the decimal 0.1.
  const nlohmann::json game_data = {{"gear", {{{"essence_cost", static_cast<double>(0.1f)}}}}};
  struct Case {
    const char* name;
    nlohmann::json args;
    const char* expected;
  };
  const Case cases[] = {
      {"save", to_args(SaveArgs{character, summary}),
       R"({"character":{"gear":[],"id":"c1","name":""},"summary":{"file_path":"","id":"c1","last_modified":""}})"},
      {"load", to_args(LoadArgs{"c1"}), R"({"id":"c1"})"},
      {"delete", to_args(DeleteArgs{""}), R"({"id":""})"},
      {"print", to_args(PrintSheetArgs{character, game_data}),
       R"({"character":{"gear":[],"id":"c1","name":""},"gameData":{"gear":[{"essence_cost":0.10000000149011612}]}})"},
      {"export", to_args(ExportFoundryArgs{character, game_data, ".json"}),
       R"({"character":{"gear":[],"id":"c1","name":""},"defaultName":".json","gameData":{"gear":[{"essence_cost":0.10000000149011612}]}})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.args.dump(), c.expected) << c.name;
}

// Three calls wait at once and are answered oldest first: a refusal, an empty array and a text.
// Each callback receives the answer to its own call.
TEST(Invoke, HandsOnTheResultATextIncludedOrTheRefusalInArrivalOrder) {
  ScriptedPage page;
  set_page(page);
  std::vector<Answer> answers;
  invoke("save_character", to_args(SaveArgs{{}, {}}), [&](Answer a) { answers.push_back(a); });
  invoke("list_characters", nullptr, [&](Answer a) { answers.push_back(a); });
  invoke("export_foundry_json", nullptr, [&](Answer a) { answers.push_back(a); });
  ASSERT_EQ(page.host_calls().size(), 3u);
  EXPECT_EQ(page.host_calls()[0].command, "save_character");
  EXPECT_TRUE(page.host_calls()[1].args.is_null());

  ASSERT_TRUE(page.reject("Permission denied (os error 13)"));
  ASSERT_TRUE(page.answer(nlohmann::json::array()));
  ASSERT_TRUE(page.answer("/home/user/Kes.json"));
  ASSERT_EQ(answers.size(), 3u);
  ASSERT_FALSE(answers[0].ok());
  EXPECT_EQ(answers[0].error(), "Permission denied (os error 13)");
  ASSERT_TRUE(answers[1].ok());
  EXPECT_EQ(*answers[1], nlohmann::json::array());
  // A text answer must arrive as an ok result, not be read as an error message.
  ASSERT_TRUE(answers[2].ok()) << "a text answer is no refusal";
  EXPECT_EQ(*answers[2], "/home/user/Kes.json");
}

}  // namespace
}  // namespace mg::ui
