// The library commands called by name through the router, as the page calls them: refused
// arguments touch nothing on disk, accepted ones reach the library.

#include <gtest/gtest.h>

#include "host/router/router.h"
#include "tests/host/library/library_fixture.h"

namespace mg::host::testing {
namespace {

// Runs the library commands by their names through the router, with the same setup the page uses.
class LibraryThroughRouter : public LibraryTest {
 protected:
  // The command is looked up by name in command_table. The answer is whatever the callback
  // received by the time run_command returns, and stays a default Answer if the callback was never
  // given one.
  Answer call(std::string_view command, std::string arguments) {
    const auto table = command_table();
    const auto entry = std::find_if(table.begin(), table.end(),
                                    [&](const CommandEntry& e) { return e.name == command; });
    EXPECT_NE(entry, table.end()) << command;
    Answer answer;
    run_command(setup, *entry,
                PageCall{std::string(command), std::move(arguments),
                         [&](Answer given) { answer = std::move(given); }});
    return answer;
  }

  // The one pool is passed to RouterSetup in both of its pool slots.
  WorkerPool pool{1, 1};
  // This must be declared after pool, because members are initialised in declaration order and
  // setup refers to pool.
  RouterSetup setup{command_table(), app.handle, pool, pool};
};

// This is the exact text a listing must give for id "a". ASummaryInArrayFormSavesLikeTheObjectForm
// compares against it.
constexpr const char* kSummary =
    R"({"id":"a","name":"Kes","metatype":"Elf","archetype":"Face","last_modified":"","file_path":""})";

// One call that the router must refuse, with its command name and its argument text.
struct Refusal {
  const char* command;
  std::string arguments;
  const char* reason;  // the end of the refusal text: the reader's description
};

class LibraryRefusal : public LibraryThroughRouter,
                       public ::testing::WithParamInterface<Refusal> {};

// A refusal must fail, end with the expected reason text, and leave the scratch folder without a
// single entry.
TEST_P(LibraryRefusal, IsAnsweredBeforeAnythingOnDiskIsTouched) {
  const Refusal& c = GetParam();
  const Answer answer = call(c.command, c.arguments);
  EXPECT_FALSE(answer.ok) << c.command << " " << c.arguments;
  EXPECT_TRUE(answer.text.ends_with(c.reason)) << answer.text;
  EXPECT_TRUE(tree(scratch.path()).empty()) << c.command << " " << c.arguments;
}

// The cases cover a summary object lacking file_path, a null summary, a five-element array where
// six are needed, a missing character, a null character, ids or names of the wrong type, and a
// missing id. Test names are built from the index, because the command strings are not valid test
// names.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryRefusal,
    ::testing::Values(
        Refusal{"save_character",
                R"({"character":{},"summary":{"id":"a","name":"","metatype":"","archetype":"",)"
                R"("last_modified":""}})",
                "missing field `file_path`"},
        Refusal{"save_character", R"({"character":{},"summary":null})",
                "invalid type: null, expected struct CharacterSummary"},
        Refusal{"save_character", R"({"character":{},"summary":["a","","","",""]})",
                "invalid length 5, expected struct CharacterSummary with 6 elements"},
        Refusal{"save_character", std::string(R"({"summary":)") + kSummary + "}", "missing"},
        Refusal{"save_character", R"({"character":null})", "missing"},
        Refusal{"load_character", R"({"id":5})", "expected a string"},
        Refusal{"delete_character", R"({"id":null})", "expected a string"},
        Refusal{"delete_character", "{}", "missing"},
        Refusal{"export_character_file", R"({"character":{},"defaultName":7})",
                "expected a string"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A six-element array, taken in the field order id, name, metatype, archetype, last_modified,
// file_path, lists exactly like kSummary. The loaded character comes back with its keys in sorted
// order, "a" before "b".
TEST_F(LibraryThroughRouter, ASummaryInArrayFormSavesLikeTheObjectForm) {
  const Answer saved = call(
      "save_character", R"({"character":{"b":1,"a":2},"summary":["a","Kes","Elf","Face","",""]})");
  ASSERT_TRUE(saved.ok) << saved.text;
  EXPECT_EQ(saved.text, "null");
  const Answer listed = call("list_characters", "{}");
  EXPECT_EQ(listed.text, std::string("[") + kSummary + "]");
  const Answer loaded = call("load_character", R"({"id":"a"})");
  EXPECT_EQ(loaded.text, R"({"a":2,"b":1})");
}

}  // namespace
}  // namespace mg::host::testing
