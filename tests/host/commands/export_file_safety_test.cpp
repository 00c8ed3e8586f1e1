// The two commands that write a file where the user chose: a failed write (a full disk, a file
// size limit) keeps the former file whole and leaves nothing beside it, a replaced file keeps its
// mode, and the name proposed to the save dialog is a plain file name.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "fake_services.h"
#include "host/commands/commands.h"
#include "scratch_folder.h"

namespace mg::host {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::FakeApp;
using testing::read_file;
using testing::ScratchFolder;

struct ExportCommand {
  const char* label;
  Result<Reply> (*run)(FakeApp& app, const json& character, const std::string& proposed);
};

const ExportCommand kCommands[] = {
    {"Foundry actor",
     [](FakeApp& app, const json& character, const std::string& proposed) {
       return export_foundry_json(app.handle, {character, json::object(), proposed});
     }},
    {"character file",
     [](FakeApp& app, const json& character, const std::string& proposed) {
       return export_character_file(app.handle, {character, proposed});
     }},
};

// A character whose export is far larger than the space the tests leave: the Foundry actor
// carries every gear item's name, the character file the whole document.
json large_character() {
  json gear = json::array();
  for (int i = 0; i < 2000; ++i) gear.push_back({{"name", std::string(60, 'g')}});
  return {{"meta", {{"name", "Kes"}}}, {"gear", gear}};
}

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A 64 KiB tmpfs over a folder of the scratch folder, unmounted at the end.
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& folder) : folder_(folder) {
    fs::create_directory(folder_);
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") != 0) {
      failure_ = std::strerror(errno);
    }
  }
  ~SmallDisk() {
    if (failure_.empty()) ::umount(folder_.c_str());
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Empty once mounted, else why not.
  const std::string& failure() const { return failure_; }

 private:
  fs::path folder_;
  std::string failure_;
};

// Limits the size of every file the process writes, so a write past it fails with EFBIG as a
// full disk fails with ENOSPC; needs no privilege.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t old_handler_;
};

class ExportFileSafety : public ::testing::TestWithParam<ExportCommand> {
 protected:
  // Exports the large character to the folder's "out.json" over a former file (or none) and
  // checks the failure and that the folder is exactly as it was.
  void expect_failed_export_changes_nothing(const fs::path& folder, const char* error) {
    const ExportCommand& command = GetParam();
    const fs::path target = folder / "out.json";
    for (const bool former_file : {true, false}) {
      if (former_file) write_file(target, "former content");
      app.dialogs.answer = std::optional(target);
      const auto answer = command.run(app, large_character(), "Kes.json");
      ASSERT_FALSE(answer.ok()) << command.label;
      EXPECT_EQ(answer.error(), error) << command.label;
      if (former_file) {
        EXPECT_EQ(read_file(target), "former content") << command.label;
        EXPECT_EQ(names_in(folder), std::vector<std::string>{"out.json"}) << command.label;
        fs::remove(target);
      } else {
        EXPECT_TRUE(names_in(folder).empty()) << command.label;
      }
    }
  }

  ScratchFolder scratch;
  FakeApp app;
};

TEST_P(ExportFileSafety, AFullDiskKeepsTheFormerFileWholeAndLeavesNoDebris) {
  const fs::path disk = scratch.path() / "disk";
  SmallDisk small_disk(disk);
  if (!small_disk.failure().empty()) {
    GTEST_SKIP() << "no small tmpfs could be mounted (" << small_disk.failure()
                 << "); the failing write of FileSizeLimit covers the same path";
  }
  expect_failed_export_changes_nothing(disk, "No space left on device");
}

TEST_P(ExportFileSafety, AWriteThatFailsKeepsTheFormerFileWholeAndLeavesNoDebris) {
  const FileSizeLimit limit(16 * 1024);
  expect_failed_export_changes_nothing(scratch.path(), "File too large");
}

TEST_P(ExportFileSafety, AReplacedFileKeepsItsModeAndANewOneGetsTheUsualMode) {
  const ExportCommand& command = GetParam();
  const fs::path target = scratch.path() / "out.json";
  write_file(target, "former content");
  fs::permissions(target, fs::perms(0640));
  app.dialogs.answer = std::optional(target);
  ASSERT_TRUE(command.run(app, json::object(), "Kes.json").ok()) << command.label;
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640)) << command.label;

  const mode_t saved_mask = ::umask(022);
  const fs::path fresh = scratch.path() / "fresh.json";
  app.dialogs.answer = std::optional(fresh);
  const bool written = command.run(app, json::object(), "Kes.json").ok();
  ::umask(saved_mask);
  ASSERT_TRUE(written) << command.label;
  EXPECT_EQ(fs::status(fresh).permissions(), fs::perms(0644)) << command.label;
}

TEST_P(ExportFileSafety, AChosenLinkIsWrittenThroughAndStaysALink) {
  const ExportCommand& command = GetParam();
  const fs::path target = scratch.path() / "real.json";
  const fs::path link = scratch.path() / "link.json";
  write_file(target, "former content");
  fs::create_symlink("real.json", link);
  app.dialogs.answer = std::optional(link);
  ASSERT_TRUE(command.run(app, json::object(), "Kes.json").ok()) << command.label;
  EXPECT_TRUE(fs::is_symlink(link)) << command.label;
  EXPECT_NE(read_file(target), "former content") << command.label;
  EXPECT_EQ(names_in(scratch.path()), (std::vector<std::string>{"link.json", "real.json"}))
      << command.label;
}

TEST_P(ExportFileSafety, ALinkToADeviceIsRefusedAndTheDeviceStays) {
  const ExportCommand& command = GetParam();
  const fs::path link = scratch.path() / "null.json";
  fs::create_symlink("/dev/null", link);
  app.dialogs.answer = std::optional(link);
  const auto answer = command.run(app, json::object(), "Kes.json");
  ASSERT_FALSE(answer.ok()) << command.label;
  EXPECT_EQ(answer.error(), "Invalid argument") << command.label;
  EXPECT_TRUE(fs::is_character_file("/dev/null")) << command.label;
  EXPECT_EQ(names_in(scratch.path()), std::vector<std::string>{"null.json"}) << command.label;
}

struct ProposedName {
  std::string given;
  std::string proposed;
};

TEST_P(ExportFileSafety, TheProposedNameIsAPlainFileName) {
  const ExportCommand& command = GetParam();
  const ProposedName cases[] = {
      {"Kes.json", "Kes.json"},
      {" spaced .json", " spaced .json"},
      {"AC/DC.json", "AC_DC.json"},
      {"AC/DC", "AC_DC"},
      {"../x", "___x"},
      {"..\\..\\x.json", "___.._x.json"},
      {"a\tb\nc\x7f.json", "a_b_c_.json"},
      {".hidden.json", "_hidden.json"},
      {"..", "__"},
      {".json", "Unknown.json"},
      {"", "Unknown"},
      {"K\xC3\xA9s.json", "K\xC3\xA9s.json"},
  };
  app.dialogs.answer = std::optional<fs::path>();  // cancelled: only the proposal is looked at
  for (const ProposedName& c : cases) {
    ASSERT_TRUE(command.run(app, json::object(), c.given).ok()) << command.label;
    EXPECT_EQ(app.dialogs.proposed_names_seen.back(), c.proposed)
        << command.label << ": \"" << c.given << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, ExportFileSafety, ::testing::ValuesIn(kCommands),
                         [](const auto& info) {
                           return info.index == 0 ? std::string("foundry")
                                                  : std::string("character_file");
                         });

}  // namespace
}  // namespace mg::host
