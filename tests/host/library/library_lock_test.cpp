// The library's lock on real folders: one holder at a time, across open descriptions as across
// processes, and no file of its own in the folder.
#include "host/library/library_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace mg::host {
namespace {

namespace fs = std::filesystem;

class LibraryLockTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mg-library-lock-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(LibraryLockTest, OneHolderAtATimeAndTheNextOnceItIsGone) {
  const fs::path folder = dir_ / "app" / "marrowgate";
  {
    LibraryLock first = LibraryLock::take(folder);
    EXPECT_EQ(first.state(), LibraryLock::State::held);
    EXPECT_TRUE(fs::is_directory(folder)) << "a missing folder is created";
    EXPECT_TRUE(fs::is_empty(folder)) << "the lock adds no file";
    EXPECT_EQ(LibraryLock::take(folder).state(), LibraryLock::State::busy);
    LibraryLock moved = std::move(first);
    EXPECT_EQ(LibraryLock::take(folder).state(), LibraryLock::State::busy);
  }
  EXPECT_EQ(LibraryLock::take(folder).state(), LibraryLock::State::held);
}

TEST_F(LibraryLockTest, AFolderThatCannotBeMadeOrOpenedIsUnavailable) {
  std::ofstream(dir_ / "file") << "not a folder";
  EXPECT_EQ(LibraryLock::take(dir_ / "file").state(), LibraryLock::State::unavailable);
  EXPECT_EQ(LibraryLock::take(dir_ / "file" / "below").state(), LibraryLock::State::unavailable);
}

TEST_F(LibraryLockTest, TheLockIsNotInheritedByAChildProcess) {
  const fs::path folder = dir_ / "library";
  LibraryLock lock = LibraryLock::take(folder);
  ASSERT_EQ(lock.state(), LibraryLock::State::held);
  // A child that execs (as the web engine's processes do) must not keep the folder locked.
  const std::string probe = "ls -l /proc/self/fd/ | grep -c -- '" + folder.string() + "$'";
  FILE* child = popen(probe.c_str(), "r");
  ASSERT_NE(child, nullptr);
  char count[16] = {};
  ASSERT_NE(fgets(count, sizeof count, child), nullptr);
  pclose(child);
  EXPECT_EQ(std::string(count), "0\n");
}

}  // namespace
}  // namespace mg::host
