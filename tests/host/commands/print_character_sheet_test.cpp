/*
 * Tests print_character_sheet against a FakeApp. The command writes the result of
 * build_print_sheet to marrowgate-print.html in the temporary folder and hands that path to the
 * fake opener. ScopedTmpdir points the temporary folder at a fresh scratch folder for each test,
 * so every file the command leaves behind can be listed. The tests check the answer, the file
 * bytes, the 0600 mode, that a planted link is replaced, and failures from a missing folder, a
 * refused rename and the opener.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "fake_services.h"
#include "host/commands/commands.h"
#include "host/export/sheet/print_sheet.h"
#include "scratch_folder.h"

namespace mg::host {
namespace {

using nlohmann::json;
using testing::FakeApp;
using testing::read_file;
using testing::ScopedTmpdir;
using testing::ScratchFolder;

// The names are sorted so comparisons do not depend on directory order. The tests use this to show
// that no temporary file is left beside the sheet.
std::vector<std::string> entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The catalogue defaults to an empty object, so most tests pass only a character.
Result<Reply> print(FakeApp& app, const json& character, const json& catalogue = json::object()) {
  return print_character_sheet(app.handle, {character, catalogue});
}

// Member order matters here. temp is created first, then tmpdir redirects TMPDIR into it, so
// sheet_path is where the command writes.
class PrintCharacterSheet : public ::testing::Test {
 protected:
  ScratchFolder temp;
  ScopedTmpdir tmpdir{temp.path()};
  FakeApp app;
  std::filesystem::path sheet_path = temp.path() / "marrowgate-print.html";
};

TEST_F(PrintCharacterSheet, WritesTheSheetPrivatelyAndOpensItAnsweringNull) {
  const json character = json::parse(R"({"meta": {"name": "Kes"}})");
  const auto answer = print(app, character);
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(std::get<json>(*answer), json(nullptr));
  EXPECT_EQ(read_file(sheet_path), sheet::build_print_sheet(character, json::object()));
  EXPECT_EQ(app.opener.paths_opened, std::vector{sheet_path});
  EXPECT_TRUE(app.opener.urls_opened.empty());
  EXPECT_EQ(entries(temp.path()), std::vector<std::string>{"marrowgate-print.html"});
  // lstat reports a link itself rather than its target. The mode is masked with 0777 so that only
  // the permission bits are compared.
  struct stat info {};
  ASSERT_EQ(::lstat(sheet_path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PrintCharacterSheet, ASecondPrintReplacesTheFirst) {
  const json first =
      json::parse(R"({"meta": {"name": "A much longer first name"}, "gear": [{"name": "x"}]})");
  const json second = json::parse(R"({"meta": {"name": "B"}})");
  ASSERT_TRUE(print(app, first).ok());
  ASSERT_TRUE(print(app, second).ok());
  EXPECT_EQ(read_file(sheet_path), sheet::build_print_sheet(second, json::object()));
  EXPECT_EQ(entries(temp.path()), std::vector<std::string>{"marrowgate-print.html"});
  EXPECT_EQ(app.opener.paths_opened.size(), 2u);
}

// Every non-object value, used as both character and catalogue, must give the same bytes as two
// empty objects.
TEST_F(PrintCharacterSheet, AnyJsonIsAccepted) {
  for (const char* value : {"null", "[]", "12", "\"x\""}) {
    const auto answer = print(app, json::parse(value), json::parse(value));
    ASSERT_TRUE(answer.ok()) << value;
    EXPECT_EQ(read_file(sheet_path), sheet::build_print_sheet(json::object(), json::object()))
        << value;
  }
}

TEST_F(PrintCharacterSheet, MissingTemporaryFolderFailsWithTheSystemTextAndOpensNothing) {
  // This inner ScopedTmpdir points TMPDIR at a folder that does not exist for the rest of the
  // test.
  ScopedTmpdir missing(temp.path() / "gone");
  const auto answer = print(app, json::object());
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "No such file or directory");
  EXPECT_TRUE(app.opener.paths_opened.empty());
}

// A symlink is planted at the sheet path, pointing at another file. After printing, that file must
// be unchanged and the sheet path must be a regular file.
TEST_F(PrintCharacterSheet, APlantedLinkIsReplacedNeverFollowed) {
  const std::filesystem::path victim = temp.path() / "victim.txt";
  std::ofstream(victim) << "keep me";
  std::filesystem::create_symlink(victim, sheet_path);
  ASSERT_TRUE(print(app, json::object()).ok());
  EXPECT_EQ(read_file(victim), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(sheet_path));
  EXPECT_EQ(read_file(sheet_path), sheet::build_print_sheet(json::object(), json::object()));
}

TEST_F(PrintCharacterSheet, ARefusedRenameFailsWithTheSystemTextAndLeavesNoTemporaryFile) {
  // A non-empty directory at the sheet path makes the final rename fail with the system's "Is a
  // directory" text. The folder listing shows nothing else was left behind.
  std::filesystem::create_directories(sheet_path / "inside");
  const auto answer = print(app, json::object());
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "Is a directory");
  EXPECT_TRUE(app.opener.paths_opened.empty());
  EXPECT_EQ(entries(temp.path()), std::vector<std::string>{"marrowgate-print.html"});
}

TEST_F(PrintCharacterSheet, AnOpenerFailureIsAnsweredAndTheSheetStays) {
  // The opener's error becomes the command's answer, while the sheet already written stays on
  // disk.
  app.opener.result = Error{"no application handles this file"};
  const auto answer = print(app, json::object());
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "no application handles this file");
  EXPECT_EQ(read_file(sheet_path), sheet::build_print_sheet(json::object(), json::object()));
}

}  // namespace
}  // namespace mg::host
