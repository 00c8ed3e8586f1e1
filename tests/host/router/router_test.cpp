#include "host/router/router.h"

#include <gtest/gtest.h>

#include <latch>
#include <mutex>
#include <thread>

#include "host/commands/commands.h"
#include "host/library/library_index.h"
#include "host/library/summary_writer.h"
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
  using namespace std::string_literals;
  for (const std::string& name : {"list_characters\0junk"s, "list_characters\0"s, "\0"s}) {
    EXPECT_FALSE(harness.call(name, "null").has_value()) << name.size() << " bytes";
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
    EXPECT_EQ(entry.lane, spec->lane) << entry.name;
    EXPECT_NE(entry.run, nullptr) << entry.name;
  }
  EXPECT_EQ(names, (std::vector<std::string_view>{"list_characters", "load_character",
                                                  "save_character", "delete_character",
                                                  "import_character_file", "export_character_file",
                                                  "export_foundry_json", "print_character_sheet"}));
}

TEST(CommandRouter, NotFoundTextEchoesTheNameMendedAndCut) {
  const std::string hundred(100, 'x');
  struct Case {
    std::string name;
    std::string text;
  };
  const Case cases[] = {
      {"List_characters", "command \"List_characters\" not found"},
      {"list\xFF\xFEjunk", "command \"list\uFFFD\uFFFDjunk\" not found"},
      {std::string("a\xED\xA0\x80") + "b", "command \"a\uFFFD\uFFFD\uFFFDb\" not found"},
      {hundred, "command \"" + hundred + "\" not found"},
      {hundred + "y", "command \"" + hundred + "\u2026\" not found"},
      {std::string(50'000'000, 'x'), "command \"" + hundred + "\u2026\" not found"},
      // Characters, not bytes, are counted; a cut never splits one.
      {[] {
         std::string name;
         for (int i = 0; i < 101; ++i) name += "\u00e9";
         return name;
       }(),
       [] {
         std::string text = "command \"";
         for (int i = 0; i < 100; ++i) text += "\u00e9";
         return text + "\u2026\" not found";
       }()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(command_not_found(c.name), c.text) << c.name.substr(0, 20);
  }
}

TEST(CommandRouter, ARefusalEchoesALongValueCut) {
  Harness harness;
  const std::string huge(50'000'000, 's');
  const auto answer =
      harness.call("save_character", R"({"character":{},"summary":")" + huge + "\"}");
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->ok);
  EXPECT_EQ(answer->text,
            "cannot read argument \"summary\" of command \"save_character\": invalid type: "
            "string \"" +
                std::string(100, 's') + "\u2026\", expected struct CharacterSummary");
}

// Arrays nested `levels` deep around a number.
std::string nested(int levels) { return std::string(levels, '[') + "1" + std::string(levels, ']'); }

TEST(CommandRouter, ArgumentDepthCountsFromTheArgumentsOwnValue) {
  const std::string summary =
      R"({"id":"a","name":"","metatype":"","archetype":"","last_modified":"","file_path":""})";
  struct Case {
    const char* command;
    std::string arguments;
    bool ok;
  };
  const Case cases[] = {
      // A document of 127 levels, as a file may hold and the host hands out, is taken back.
      {"save_character", R"({"character":)" + nested(127) + R"(,"summary":)" + summary + "}", true},
      {"save_character", R"({"character":)" + nested(128) + R"(,"summary":)" + summary + "}",
       false},
      {"print_character_sheet", R"({"character":1,"gameData":)" + nested(127) + "}", true},
      // A member no command reads is held to the same limit.
      {"load_character", R"({"id":"a","extra":)" + nested(127) + "}", true},
      {"load_character", R"({"id":"a","extra":)" + nested(128) + "}", false},
      // A value that is not an object carries no arguments and gets no extra level.
      {"load_character", nested(128), false},
      // Commands without arguments leave the text unread, however deep or broken it is.
      {"list_characters", nested(1'000'000), true},
      {"import_character_file", std::string(1'000'000, '{'), true},
  };
  Harness harness;
  for (const Case& c : cases) {
    const auto answer = harness.call(c.command, c.arguments);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->ok, c.ok) << c.command << ' ' << c.arguments.substr(0, 40) << ": "
                                << answer->text.substr(0, 200);
    if (!c.ok) {
      EXPECT_NE(answer->text.find("recursion limit exceeded"), std::string::npos)
          << c.command << ": " << answer->text.substr(0, 200);
    }
  }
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
  const auto answer = harness.call("load_character", "{nope");
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->ok);
  EXPECT_EQ(answer->text.rfind("cannot read the arguments of command \"load_character\": ", 0), 0u)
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
