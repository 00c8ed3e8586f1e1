// A library file kept behind a symbolic link (a synced folder elsewhere) is written through the
// link: the link stays a link and its final target holds the new content.

#include <gtest/gtest.h>

#include "host/files/file_write.h"
#include "host/library/summary_writer.h"
#include "tests/host/library/library_fixture.h"
#include "tests/host/library/write_summary_list.h"

namespace mg::host::testing {
namespace {

using nlohmann::json;

struct LinkCase {
  const char* label;
  // Links from the name that is written ("file") towards the target "synced/real", each given as
  // (link name, what it holds); the first link is "file" itself.
  std::vector<std::pair<std::string, std::string>> links;
  bool target_exists = true;
};

class WriteThroughLink : public ::testing::TestWithParam<LinkCase> {
 protected:
  ScratchFolder scratch;
  fs::path home = scratch.path() / "home";
  fs::path synced = scratch.path() / "synced";
};

TEST_P(WriteThroughLink, ReplacesTheFinalTargetAndKeepsEveryLink) {
  const LinkCase& c = GetParam();
  fs::create_directories(home);
  fs::create_directories(synced);
  if (c.target_exists) write_file(synced / "real", "old content");
  for (const auto& [name, points_to] : c.links) {
    const fs::path holds =
        points_to.starts_with('@') ? scratch.path() / points_to.substr(1) : fs::path(points_to);
    fs::create_symlink(holds, home / name);
  }

  ASSERT_TRUE(replace_file_durably(home / "file", "new content").ok()) << c.label;

  for (const auto& link : c.links) {
    EXPECT_TRUE(fs::is_symlink(home / link.first)) << c.label << ": " << link.first;
  }
  EXPECT_EQ(read_file(synced / "real"), "new content") << c.label;
  EXPECT_EQ(read_file(home / "file"), "new content") << c.label;
  // No temporary file is left beside the links or the target.
  EXPECT_EQ(tree(synced), std::vector<std::string>{"real"}) << c.label;
  EXPECT_EQ(tree(home).size(), c.links.size()) << c.label;
}

// "@x" stands for the absolute path of x in the scratch folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteThroughLink,
    ::testing::Values(LinkCase{"absolute link", {{"file", "@synced/real"}}},
                      LinkCase{"relative link", {{"file", "../synced/real"}}},
                      LinkCase{"chain of a relative and an absolute link",
                               {{"file", "hop"}, {"hop", "@synced/real"}}},
                      LinkCase{"chain through a link to a folder",
                               {{"file", "folder/real"}, {"folder", "../synced"}}},
                      LinkCase{
                          "link to a file not yet there", {{"file", "../synced/real"}}, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(WriteThroughLinkLoop, ALoopOfLinksFailsAndWritesNothing) {
  ScratchFolder scratch;
  fs::create_symlink("b", scratch.path() / "a");
  fs::create_symlink("a", scratch.path() / "b");
  const Status written = replace_file_durably(scratch.path() / "a", "x");
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), "Too many levels of symbolic links");
  std::vector<std::string> names;  // listed without following the links, which lead nowhere
  for (const auto& entry : fs::directory_iterator(scratch.path())) {
    names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(fs::is_symlink(scratch.path() / "a"));
}

TEST_F(LibraryTest, AnIndexAndACharacterFileBehindLinksStayLinksThroughSaves) {
  const fs::path synced = scratch.path() / "synced";
  write_file(synced / "library.json", "[]");
  write_file(synced / "a.mgchar", "{}");
  fs::create_directories(dir / "characters");
  fs::create_symlink(synced / "library.json", index);
  fs::create_symlink("../../../../synced/a.mgchar", character_file("a"));

  ASSERT_EQ(answer_text(save(json{{"v", 1}}, summary_of("a"))), "null");
  ASSERT_EQ(answer_text(save(json{{"v", 2}}, summary_of("a", "Kes again"))), "null");

  EXPECT_TRUE(fs::is_symlink(index));
  EXPECT_TRUE(fs::is_symlink(character_file("a")));
  EXPECT_EQ(read_file(synced / "library.json"),
            write_summary_list({summary_of("a", "Kes again")}, kPretty));
  EXPECT_EQ(read_file(synced / "a.mgchar"), "{\n  \"v\": 2\n}");
  EXPECT_EQ(tree(synced), (std::vector<std::string>{"a.mgchar", "library.json"}));
  EXPECT_EQ(answer_text(load("a")), R"({"v":2})");
}

}  // namespace
}  // namespace mg::host::testing
