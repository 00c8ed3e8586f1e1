/*
 * Drives export_foundry_json through a FakeApp whose save dialog answers whatever each test
 * scripts, and checks three things: the dialog it asks for, the bytes it writes and what it
 * answers. A cancelled dialog answers JSON null and writes nothing. A chosen location answers its
 * path as a JSON string and holds the pretty actor. Each failure answers the failing operation's
 * error text unchanged. Fixtures come from the MG_EXPORT_FIXTURES folder, and written files land
 * in the test's ScratchFolder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fake_services.h"
#include "host/commands/commands.h"
#include "scratch_folder.h"

namespace mg::host {
namespace {

using nlohmann::json;
using testing::FakeApp;
using testing::read_file;
using testing::ScratchFolder;

// Reads and parses a fixture file by name; a malformed fixture makes the parse throw, which fails
// the test rather than the export.
json fixture(const std::string& name) {
  return json::parse(read_file(std::filesystem::path(MG_EXPORT_FIXTURES) / name));
}

// Calls the command with the character and catalogue documents and the name the save dialog should
// propose, "Ada.json" unless a test passes another.
Result<Reply> export_actor(FakeApp& app, const json& character, const json& catalogue,
                           const std::string& default_name = "Ada.json") {
  return export_foundry_json(app.handle, {character, catalogue, default_name});
}

class ExportFoundryJson : public ::testing::Test {
 protected:
  ScratchFolder folder;
  FakeApp app;
};

TEST_F(ExportFoundryJson, AsksForAJsonFileWithAPlainProposedName) {
  app.dialogs.answer = std::optional<std::filesystem::path>();
  // Each of the three calls is cancelled, so only the recorded dialog setup is checked: one "JSON"
  // filter each time, and the proposed names.
  for (const std::string name : {"Ada.json", "", " spaced .json"}) {
    ASSERT_TRUE(export_actor(app, json::object(), json::object(), name).ok());
  }
  ASSERT_EQ(app.dialogs.filters_seen.size(), 3u);
  for (const auto& filters : app.dialogs.filters_seen) {
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].label, "JSON");
    EXPECT_EQ(filters[0].extensions, std::vector<std::string>{"json"});
  }
  // An empty default name is proposed as "Unknown"; any other name, spaces included, is passed
  // through untouched.
  EXPECT_EQ(app.dialogs.proposed_names_seen,
            (std::vector<std::string>{"Ada.json", "Unknown", " spaced .json"}));
}

TEST_F(ExportFoundryJson, CancelWritesNothingAndAnswersNull) {
  app.dialogs.answer = std::optional<std::filesystem::path>();
  const auto answer = export_actor(app, fixture("actor_character.json"), json::object());
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(std::get<json>(*answer), json(nullptr));
  // Cancelling creates no file at all in the scratch folder, not even a temporary one.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(ExportFoundryJson, WritesThePrettyActorAndAnswersItsPath) {
  const std::filesystem::path target = folder.path() / "Ada.json";
  app.dialogs.answer = std::optional(target);
  const auto answer =
      export_actor(app, fixture("actor_character.json"), fixture("actor_catalogue.json"));
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(std::get<json>(*answer), json(target.string()));
  EXPECT_EQ(read_file(target),
            read_file(std::filesystem::path(MG_EXPORT_FIXTURES) / "actor_pretty.json"));
}

// The fake dialog appends the first filter's first extension, "json", to a name typed without one,
// as the real dialog does; the command writes under the extended name only.
TEST_F(ExportFoundryJson, ATypedNameWithoutExtensionGetsDotJson) {
  app.dialogs.answer = std::optional(folder.path() / "typed");
  const auto answer = export_actor(app, json::object(), json::object());
  ASSERT_TRUE(answer.ok()) << answer.error();
  const std::filesystem::path written = folder.path() / "typed.json";
  EXPECT_EQ(std::get<json>(*answer), json(written.string()));
  EXPECT_TRUE(std::filesystem::is_regular_file(written));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "typed"));
}

TEST_F(ExportFoundryJson, ALongerExistingFileIsReplacedWhole) {
  const std::filesystem::path target = folder.path() / "old.json";
  // A 100000-byte file of 'x' already sits at the target; finding no 'x' afterwards shows the
  // shorter actor replaced it whole rather than overwriting its start.
  std::ofstream(target) << std::string(100000, 'x');
  app.dialogs.answer = std::optional(target);
  ASSERT_TRUE(export_actor(app, json::object(), json::object()).ok());
  const std::string written = read_file(target);
  EXPECT_TRUE(written.starts_with("{\n  \"items\": [],\n  \"name\": \"Unknown\",\n"));
  EXPECT_EQ(written.back(), '}');
  EXPECT_EQ(written.find('x'), std::string::npos);
}

TEST_F(ExportFoundryJson, FailuresAnswerTheFailingOperationsText) {
  app.dialogs.answer = Error{"the location is not a local file"};
  auto answer = export_actor(app, json::object(), json::object());
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "the location is not a local file");

  // A missing parent folder and a folder sitting at the target answer the operating system's error
  // message as the whole error text.
  app.dialogs.answer = std::optional(folder.path() / "missing" / "a.json");
  answer = export_actor(app, json::object(), json::object());
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "No such file or directory");

  std::filesystem::create_directory(folder.path() / "taken.json");
  app.dialogs.answer = std::optional(folder.path() / "taken.json");
  answer = export_actor(app, json::object(), json::object());
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "Is a directory");
}

TEST_F(ExportFoundryJson, APathThatIsNoUtf8IsAnsweredWithReplacementCharacters) {
  const std::filesystem::path target = folder.path() / "caf\xe9.json";
  app.dialogs.answer = std::optional(target);
  const auto answer = export_actor(app, json::object(), json::object());
  ASSERT_TRUE(answer.ok()) << answer.error();
  // The file is created under the raw path, while the answered path string carries the replacement
  // character's UTF-8 bytes in place of the byte that is not valid UTF-8.
  EXPECT_EQ(std::get<json>(*answer), json((folder.path() / "caf\xef\xbf\xbd.json").string()));
  EXPECT_TRUE(std::filesystem::is_regular_file(target));
}

}  // namespace
}  // namespace mg::host
