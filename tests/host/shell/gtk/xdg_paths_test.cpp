/*
 * Checks that XdgPathService builds the application's data folder from XDG_DATA_HOME anew on each
 * call, and uses HOME's .local/share when that variable is unset, empty or relative. Each case
 * changes the environment only through ScopedEnv, so the process's own values come back when the
 * case ends.
 */
#include "host/shell/gtk/xdg_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace mg::host::shell {
namespace {

// Sets or clears an environment variable for one test and restores it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value clears the variable instead of setting it, which is how the fallback case gets
    // an unset XDG_DATA_HOME.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // When there was no old value, the variable is cleared again rather than left set.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(XdgPathServiceTest, FollowsXdgDataHomeOnEveryCall) {
  XdgPathService paths("org.example.app");
  ScopedEnv home("HOME", "/home/someone");
  {
    ScopedEnv data("XDG_DATA_HOME", "/tmp/first");
    EXPECT_EQ(*paths.app_data_dir(), "/tmp/first/org.example.app");
  }
  {
    ScopedEnv data("XDG_DATA_HOME", "/tmp/second");
    EXPECT_EQ(*paths.app_data_dir(), "/tmp/second/org.example.app");
  }
}

TEST(XdgPathServiceTest, FallsBackToTheHomeFolder) {
  XdgPathService paths("org.example.app");
  ScopedEnv home("HOME", "/home/someone");
  for (const char* data_home : {static_cast<const char*>(nullptr), "", "relative/path"}) {
    ScopedEnv data("XDG_DATA_HOME", data_home);
    EXPECT_EQ(*paths.app_data_dir(), "/home/someone/.local/share/org.example.app")
        << (data_home ? data_home : "(unset)");
  }
}

}  // namespace
}  // namespace mg::host::shell
