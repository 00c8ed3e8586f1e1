#include "host/router/router.h"

#include <gtest/gtest.h>

#include <latch>
#include <mutex>
#include <thread>

#include "host/commands/commands.h"
#include "host/commands/summary_writer.h"
#include "router_fixture.h"

namespace mg::host {
namespace {

using testing_router::Harness;

TEST(CommandRouter, MatchesNamesByteForByte) {
  struct Case {
    const char* name;
    bool found;
  };
  const Case cases[] = {
      {"list_characters", true},    {"print_character_sheet", true}, {"List_characters", false},
      {"list_characters ", false},  {" list_characters", false},     {"list_character", false},
      {"list_characters_", false},  {"LIST_CHARACTERS", false},      {"", false},
      {"list_characters\n", false}, {"opener:open_url", false},      {"save-character", false},
  };
  Harness harness;
  for (const Case& c : cases) {
    const auto answer = harness.call(c.name, "null");
    EXPECT_EQ(answer.has_value(), c.found) << '"' << c.name << '"';
  }
}

TEST(CommandTable, EveryEntryHasItsNameAndArgumentsInOrder) {
  const auto expected = testing_router::recording_table();
  std::vector<std::string_view> names;
  for (const CommandEntry& entry : command_table()) {
    names.push_back(entry.name);
    const auto spec = std::find_if(expected.begin(), expected.end(),
                                   [&](const CommandEntry& e) { return e.name == entry.name; });
    ASSERT_NE(spec, expected.end()) << entry.name;
    ASSERT_EQ(entry.args.size(), spec->args.size()) << entry.name;
    for (std::size_t i = 0; i < entry.args.size(); ++i) {
      EXPECT_EQ(entry.args[i].key, spec->args[i].key) << entry.name;
      EXPECT_EQ(entry.args[i].kind, spec->args[i].kind) << entry.name << ' ' << entry.args[i].key;
    }
    EXPECT_NE(entry.run, nullptr) << entry.name;
  }
  EXPECT_EQ(names, (std::vector<std::string_view>{
                       "list_characters", "load_character", "save_character", "delete_character",
                       "import_character_file", "export_character_file", "export_foundry_json",
                       "print_character_sheet"}));
}

TEST(CommandRouter, NotFoundTextNamesTheCommand) {
  EXPECT_EQ(command_not_found("List_characters"), "command \"List_characters\" not found");
}

TEST(CommandRouter, AnUnknownNameStartsNothingAndKeepsTheResponder) {
  Harness harness;
  const int before = testing_router::runs;
  bool answered = false;
  PageCall call{"delete_characters", R"({"id":"a"})", [&](Answer) { answered = true; }};
  EXPECT_FALSE(command_router(harness.setup(), call));
  ASSERT_TRUE(call.respond);
  EXPECT_FALSE(answered);
  EXPECT_EQ(testing_router::runs, before);
}

TEST(CommandRouter, CommandsWithoutArgumentsTakeAnyValue) {
  Harness harness;
  for (const char* command : {"list_characters", "import_character_file"}) {
    for (const char* arguments : {"null", "{}", R"({"app":1,"x":[]})", "[]", "7", "\"text\""}) {
      const auto answer = harness.call(command, arguments);
      ASSERT_TRUE(answer.has_value());
      EXPECT_TRUE(answer->ok) << command << ' ' << arguments << ": " << answer->text;
      EXPECT_EQ(answer->text, "null");
    }
  }
}

TEST(CommandRouter, RefusalsNameTheKeyAndTheCommandAndRunNothing) {
  struct Case {
    const char* command;
    const char* arguments;
    const char* key;
    const char* reason;  // a part of the reason
  };
  const Case cases[] = {
      {"save_character", R"({"character":{}})", "summary", "missing"},
      {"save_character", "{}", "character", "missing"},
      {"save_character", "null", "character", "missing"},
      {"save_character", R"({"character":null,"summary":"x"})", "summary",
       "invalid type: string \"x\", expected struct CharacterSummary"},
      {"save_character", R"({"character":1,"summary":{"id":"a"}})", "summary",
       "missing field `name`"},
      {"save_character",
       R"({"character":1,"summary":{"id":"a","name":"","metatype":"",)"
       R"("archetype":"","last_modified":"","file_path":7}})",
       "summary", "invalid type: integer `7`, expected a string"},
      {"load_character", R"({"id":5})", "id", "invalid type: integer `5`, expected a string"},
      {"load_character", R"({"id":null})", "id", "invalid type: null, expected a string"},
      {"load_character", R"({"ID":"a"})", "id", "missing"},
      {"load_character", R"(["a"])", "id", "missing"},
      {"delete_character", R"({"id":["a"]})", "id", "array"},
      {"export_character_file", R"({"character":{}})", "defaultName", "missing"},
      {"export_character_file", R"({"character":{},"defaultName":false})", "defaultName",
       "boolean"},
      {"export_foundry_json", R"({"character":{},"defaultName":"a"})", "gameData", "missing"},
      {"print_character_sheet", R"({"gameData":{}})", "character", "missing"},
  };
  Harness harness;
  const int before = testing_router::runs;
  for (const Case& c : cases) {
    const auto answer = harness.call(c.command, c.arguments);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->ok) << c.command << ' ' << c.arguments;
    const std::string expected_start =
        std::string("cannot read argument \"") + c.key + "\" of command \"" + c.command + "\": ";
    EXPECT_EQ(answer->text.rfind(expected_start, 0), 0u) << answer->text;
    EXPECT_NE(answer->text.find(c.reason), std::string::npos) << answer->text;
  }
  EXPECT_EQ(testing_router::runs, before);
}

TEST(CommandRouter, AcceptsWhatTheKindsAllow) {
  const std::string summary =
      R"({"id":"a","name":"","metatype":"Elf","archetype":"","last_modified":"","file_path":""})";
  struct Case {
    const char* command;
    std::string arguments;
  };
  const Case cases[] = {
      {"print_character_sheet", R"({"character":null,"gameData":null})"},
      {"load_character", R"({"id":""})"},
      {"load_character", R"({"id":"x","app":{"paths":1}})"},
      {"save_character", R"({"character":[1,2],"summary":)" + summary + "}"},
      {"export_foundry_json", R"({"character":1,"gameData":"g","defaultName":"Ann.json"})"},
  };
  Harness harness;
  for (const Case& c : cases) {
    const auto answer = harness.call(c.command, c.arguments);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->ok) << c.command << ' ' << c.arguments << ": " << answer->text;
  }
}

// The values a command received, kept by the commands of the table below.
std::mutex seen_mutex;
std::vector<std::string> seen;

Result<Reply> remember_arguments(AppHandle&, const CallArgs& args) {
  std::lock_guard lock(seen_mutex);
  const CharacterSummary& summary = args.summary(2);
  seen = {args.json(0).dump(), args.text(1), write_summary_list({summary}, json::Layout::compact)};
  return Reply{nlohmann::json(nullptr)};
}

TEST(CommandRouter, HandsTheValuesInTableOrder) {
  Harness harness({{"save_character",
                    {{"character", ArgKind::AnyJson},
                     {"defaultName", ArgKind::Text},
                     {"summary", ArgKind::Summary}},
                    remember_arguments}});
  const auto answer = harness.call("save_character", R"({
    "summary": {"id": "7", "name": "n", "metatype": "m", "archetype": "a", "last_modified": "l",
                "file_path": "f", "extra": 1},
    "defaultName": "Ann", "character": {"b": 6.0, "a": 6}})");
  ASSERT_TRUE(answer.has_value());
  ASSERT_TRUE(answer->ok) << answer->text;
  std::lock_guard lock(seen_mutex);
  // The summary keeps its six members and drops the extra one.
  EXPECT_EQ(seen, (std::vector<std::string>{
                      R"({"a":6,"b":6.0})", "Ann",
                      R"([{"id":"7","name":"n","metatype":"m","archetype":"a","last_modified":"l",)"
                      R"("file_path":"f"}])"}));
}

Result<Reply> answer_value(AppHandle&, const CallArgs& args) { return Reply{args.json(0)}; }
Result<Reply> answer_text(AppHandle&, const CallArgs& args) {
  return Reply{JsonText{args.text(0)}};
}
Result<Reply> answer_error(AppHandle&, const CallArgs& args) { return Error{args.text(0)}; }
Result<Reply> answer_throw(AppHandle&, const CallArgs&) {
  throw std::runtime_error("thrown out of a command");
}

TEST(CommandRouter, AnswersCompactJsonOrTheErrorText) {
  using enum ArgKind;
  Harness harness({
      {"value", {{"v", AnyJson}}, answer_value},
      {"text", {{"v", Text}}, answer_text},
      {"error", {{"v", Text}}, answer_error},
      {"throw", {}, answer_throw},
  });
  struct Case {
    const char* command;
    const char* arguments;
    bool ok;
    const char* text;
  };
  const Case cases[] = {
      {"value", R"({"v": {"z": [1, 2.5, "x"], "a": {}}})", true, R"({"a":{},"z":[1,2.5,"x"]})"},
      {"value", R"({"v": null})", true, "null"},
      {"value", R"({"v": 6.0})", true, "6.0"},
      {"value", R"({"v": "line\nbreak"})", true, R"("line\nbreak")"},
      {"text", R"({"v": "{\"z\":1,\"a\":2}"})", true, R"({"z":1,"a":2})"},
      {"error", R"({"v": "No such file or directory"})", false, "No such file or directory"},
      {"throw", "null", false, "thrown out of a command"},
  };
  for (const Case& c : cases) {
    const auto answer = harness.call(c.command, c.arguments);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->ok, c.ok) << c.command << ' ' << c.arguments;
    EXPECT_EQ(answer->text, c.text) << c.command << ' ' << c.arguments;
  }
}

TEST(CommandRouter, UnreadableArgumentTextIsRefused) {
  Harness harness;
  const auto answer = harness.call("list_characters", "{nope");
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->ok);
  EXPECT_EQ(answer->text.rfind("cannot read the arguments of command \"list_characters\": ", 0), 0u)
      << answer->text;
}

// Holds every call until `kConcurrent` calls are inside the command at the same time.
constexpr int kConcurrent = 48;
std::latch all_inside(kConcurrent);

Result<Reply> wait_for_all(AppHandle&, const CallArgs& args) {
  all_inside.arrive_and_wait();
  return Reply{args.json(0)};
}

TEST(CommandRouter, ManyCallsOfOneCommandRunAtOnceAndAllAreAnswered) {
  Harness harness({{"save_character", {{"character", ArgKind::AnyJson}}, wait_for_all}});
  std::mutex mutex;
  std::vector<std::string> answers;
  std::latch answered(kConcurrent);
  for (int i = 0; i < kConcurrent; ++i) {
    PageCall call{"save_character", R"({"character":)" + std::to_string(i) + "}", [&](Answer a) {
                    {
                      std::lock_guard lock(mutex);
                      answers.push_back(a.text);
                    }
                    answered.count_down();
                  }};
    ASSERT_TRUE(command_router(harness.setup(), call));
  }
  answered.wait();
  std::sort(answers.begin(), answers.end(),
            [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
  ASSERT_EQ(answers.size(), std::size_t{kConcurrent});
  for (int i = 0; i < kConcurrent; ++i) EXPECT_EQ(answers[i], std::to_string(i));
}

}  // namespace
}  // namespace mg::host
