/*
 * These tests check the command router end to end through `Harness`: byte-exact name lookup, the
 * table's order and lanes, how arguments are read and refused, the depth limit, the answer text,
 * and calls running side by side. By default the harness uses the recording table, whose commands
 * only bump `testing_router::runs`; several tests pass their own table built with `command_entry`
 * over local functions. Those functions report back through globals (`seen`, `all_inside`) because
 * they are free functions. `runs` is compared before and after a test, never reset.
 */
#include "host/router/router.h"

#include <gtest/gtest.h>

#include <latch>
#include <mutex>
#include <thread>

#include "host/commands/commands.h"
#include "host/library/summary_writer.h"
#include "router_fixture.h"
#include "tests/host/library/write_summary_list.h"

namespace mg::host {
namespace {

using testing_router::Harness;

// Case, surrounding spaces, a shorter or longer name, a prefix and other separators must each
// miss.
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
  // The argument "null" may be refused by commands that take keys; only whether the name was found
  // is checked here.
  Harness harness;
  for (const Case& c : cases) {
    const auto answer = harness.call(c.name, "null");
    EXPECT_EQ(answer.has_value(), c.found) << '"' << c.name << '"';
  }
  using namespace std::string_literals;
  // The `s` suffix keeps the bytes after `\0` in the name. A lookup that stopped at the first NUL
  // would wrongly find "list_characters".
  for (const std::string& name : {"list_characters\0junk"s, "list_characters\0"s, "\0"s}) {
    EXPECT_FALSE(harness.call(name, "null").has_value()) << name.size() << " bytes";
  }
}

// The four library commands come first on `Lane::library`; the other four run on `Lane::shared`.
TEST(CommandTable, ListsEveryCommandInOrderOnItsLane) {
  struct Expected {
    std::string_view name;
    Lane lane;
  };
  const Expected expected[] = {
      {"list_characters", Lane::library},      {"load_character", Lane::library},
      {"save_character", Lane::library},       {"delete_character", Lane::library},
      {"import_character_file", Lane::shared}, {"export_character_file", Lane::shared},
      {"export_foundry_json", Lane::shared},   {"print_character_sheet", Lane::shared},
  };
  const auto table = command_table();
  ASSERT_EQ(table.size(), std::size(expected));
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].name, expected[i].name);
    EXPECT_EQ(table[i].lane, expected[i].lane) << table[i].name;
  }
}

// Each command's keys in the order a refusal names the first one missing, each with a value it
// takes and whether it takes any value at all; a command without keys reads no argument text.
TEST(CommandTable, EachCommandReadsItsKeysInOrder) {
  // `any_value` is true where the key is read as raw JSON (`character`, `gameData`) and so takes
  // `1`. It is false for strings and the summary, which refuse `1`.
  struct Key {
    std::string key;
    nlohmann::json value;
    bool any_value;
  };
  const nlohmann::json summary = {{"id", "a"},       {"name", ""},          {"metatype", ""},
                                  {"archetype", ""}, {"last_modified", ""}, {"file_path", ""}};
  const Key character{"character", {{"name", "Kes"}}, true};
  const Key game_data{"gameData", nlohmann::json::object(), true};
  const Key default_name{"defaultName", "Kes", false};
  struct Case {
    const char* command;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"list_characters", {}},
      {"load_character", {{"id", "a", false}}},
      {"save_character", {character, {"summary", summary, false}}},
      {"delete_character", {{"id", "a", false}}},
      {"import_character_file", {}},
      {"export_character_file", {character, default_name}},
      {"export_foundry_json", {character, game_data, default_name}},
      {"print_character_sheet", {character, game_data}},
  };
  Harness harness;
  for (const Case& c : cases) {
    ASSERT_TRUE(std::any_of(command_table().begin(), command_table().end(),
                            [&](const CommandEntry& e) { return e.name == c.command; }))
        << c.command;
    nlohmann::json full = nlohmann::json::object();
    for (const Key& k : c.keys) full[k.key] = k.value;
    // Commands without keys get unparseable text to show they never read it. The others get every
    // key and must be accepted.
    const auto taken = harness.call(c.command, c.keys.empty() ? "{nope" : full.dump());
    ASSERT_TRUE(taken.has_value()) << c.command;
    EXPECT_TRUE(taken->ok) << c.command << ": " << taken->text;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      const std::string prefix =
          "cannot read argument \"" + c.keys[i].key + "\" of command \"" + c.command + "\": ";
      // Without this key and every later one, the refusal names this one.
      nlohmann::json fewer = full;
      // For `export_foundry_json` with i = 1, both `gameData` and `defaultName` are removed. Only
      // `character` is left, and the refusal must name `gameData`.
      for (std::size_t later = i; later < c.keys.size(); ++later) fewer.erase(c.keys[later].key);
      const auto missing = harness.call(c.command, fewer.dump());
      EXPECT_EQ(missing->text, prefix + "the key is missing") << c.command;
      nlohmann::json other = full;
      // Only this key is replaced with `1`; the ones before it stay valid, so any refusal is about
      // this key.
      other[c.keys[i].key] = 1;
      const auto another_value = harness.call(c.command, other.dump());
      EXPECT_EQ(another_value->ok, c.keys[i].any_value) << c.command << ' ' << c.keys[i].key;
      if (!c.keys[i].any_value) {
        EXPECT_EQ(another_value->text.rfind(prefix, 0), 0u) << another_value->text;
      }
    }
  }
}

// Bytes that are not valid UTF-8 become one U+FFFD each: two bytes give two, the three-byte run
// gives three. Names over 100 characters keep 100 and get an ellipsis, so 100 x's pass whole while
// 101 x's, or 50 million, end the same cut way.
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

// The 50-million-character string is echoed in the refusal as its first 100 characters plus an
// ellipsis.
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

// The arguments object itself is not counted. A member value may nest 127 arrays, and 128 is
// refused with "recursion limit exceeded".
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

// The router returns false and leaves the responder in `call` unused, so the caller can still
// answer; no command runs.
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

// The recording command answers "null" whatever text arrives, because these commands read none.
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

// Each refusal starts with the key and command and contains a part of the reason. `runs` staying
// unchanged shows that no command ran for any of them.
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

// Keys read as raw JSON take null, arrays, numbers or strings, and a string key takes "". An extra
// member such as "app" is ignored.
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
// Guarded by `seen_mutex`, because the command runs on a pool thread.
std::vector<std::string> seen;

// Three arguments of three kinds, listed in another order than the call gives them.
struct MixedArguments {
  nlohmann::json character;
  std::string default_name;
  CharacterSummary summary;
};
template <::mg::json::RecordOf<MixedArguments> R, class Visit>
void visit_fields(R& args, Visit&& visit) {
  visit("character", args.character);
  visit("defaultName", args.default_name);
  visit("summary", args.summary);
}

// Writing the summary back through `write_summary_list` shows exactly which members were kept.
Result<Reply> remember_arguments(AppHandle&, const MixedArguments& args) {
  std::lock_guard lock(seen_mutex);
  seen = {args.character.dump(), args.default_name,
          write_summary_list({args.summary}, json::Layout::compact)};
  return Reply{nlohmann::json(nullptr)};
}

// `character` comes back with its keys sorted and `6.0` still written as a float. The summary's
// "extra" member does not appear.
TEST(CommandRouter, HandsTheValuesInTableOrder) {
  Harness harness({command_entry<remember_arguments>("save_character")});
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

// One argument "v" of type T.
template <class T>
struct V {
  // `visit_fields` below serves only the two instances `V<nlohmann::json>` and `V<std::string>`,
  // as its `requires` clause says.
  T v;
};
template <class R, class Visit>
requires ::mg::json::RecordOf<R, V<nlohmann::json>> || ::mg::json::RecordOf<R, V<std::string>>
void visit_fields(R& args, Visit&& visit) { visit("v", args.v); }

// A `Reply` of JSON is written compact with its keys sorted, while `JsonText` is passed on as
// given, keeping the order "z" then "a". An `Error` or a thrown exception becomes a failed answer
// carrying its text.
Result<Reply> answer_value(AppHandle&, const V<nlohmann::json>& args) { return Reply{args.v}; }
Result<Reply> answer_text(AppHandle&, const V<std::string>& args) {
  return Reply{JsonText{args.v}};
}
Result<Reply> answer_error(AppHandle&, const V<std::string>& args) { return Error{args.v}; }
Result<Reply> answer_throw(AppHandle&, const NoArguments&) {
  throw std::runtime_error("thrown out of a command");
}

TEST(CommandRouter, AnswersCompactJsonOrTheErrorText) {
  Harness harness({
      command_entry<answer_value>("value"),
      command_entry<answer_text>("text"),
      command_entry<answer_error>("error"),
      command_entry<answer_throw>("throw"),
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

// Text that is not JSON is refused with a message about the whole arguments, not about one key.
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
// Each call waits here until 48 calls are inside. If the router ran fewer at once, the latch would
// never open and `answered.wait()` would hang.
std::latch all_inside(kConcurrent);

struct CharacterArguments {
  nlohmann::json character;
};
template <::mg::json::RecordOf<CharacterArguments> R, class Visit>
void visit_fields(R& args, Visit&& visit) {
  visit("character", args.character);
}

Result<Reply> wait_for_all(AppHandle&, const CharacterArguments& args) {
  all_inside.arrive_and_wait();
  return Reply{args.character};
}

TEST(CommandRouter, ManyCallsOfOneCommandRunAtOnceAndAllAreAnswered) {
  Harness harness({command_entry<wait_for_all>("save_character")});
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
  // Answers arrive in any order, so they are sorted by value before being compared with 0 to 47.
  std::sort(answers.begin(), answers.end(),
            [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
  ASSERT_EQ(answers.size(), std::size_t{kConcurrent});
  for (int i = 0; i < kConcurrent; ++i) EXPECT_EQ(answers[i], std::to_string(i));
}

}  // namespace
}  // namespace mg::host
