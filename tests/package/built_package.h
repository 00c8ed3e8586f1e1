#pragma once
// The package the build made (the fixture test runs CPack before these tests), and the fixture
// that unpacks it into a folder of the test's own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "command.h"
#include "host/start/config.h"

namespace mg::test {

inline const std::filesystem::path kPackageFile = MG_PACKAGE_FILE;

// Where the package puts the desktop's files, as paths below the root.
inline std::string desktop_entry_path() {
  return "usr/share/applications/" + std::string(host::kAppIdentifier) + ".desktop";
}
inline std::string metainfo_path() {
  return "usr/share/metainfo/" + std::string(host::kAppIdentifier) + ".metainfo.xml";
}
inline std::string icon_path(const std::string& size_dir) {
  return "usr/share/icons/hicolor/" + size_dir + "/apps/" + std::string(host::kAppIdentifier) +
         ".png";
}

class UnpackedPackageTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(kPackageFile)) << kPackageFile << " was not built";
    root_ = std::filesystem::temp_directory_path() / ("mg-package-" + std::to_string(getpid()));
    std::filesystem::remove_all(root_);
    const CommandRun unpacked = run_command({"dpkg-deb", "-x", kPackageFile, root_});
    ASSERT_EQ(unpacked.exit_code, 0) << unpacked.output;
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::filesystem::path root_;
};

}  // namespace mg::test
