// The opener through GIO, with a stand-in default handler: a desktop entry in a private data
// folder that records the address it was asked to open.

#include "host/shell/gtk/services/gio_opener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "host/shell/gtk/web_process_tuning.h"

namespace mg::host {
namespace {

namespace fs = std::filesystem;

class GioOpenerTest : public ::testing::Test {
 protected:
  // GIO reads the handler tables once per process, so they are set up once, before any use.
  static void SetUpTestSuite() {
    home = fs::temp_directory_path() / ("mg-opener-" + std::to_string(::getpid()));
    fs::create_directories(home / "data/applications");
    fs::create_directories(home / "config");
    std::ofstream(home / "data/applications/mg-recorder.desktop")
        << "[Desktop Entry]\nType=Application\nName=Recorder\n"
        << "Exec=sh -c 'printf %s \"${JSC_useOMGJIT-unset}\" > " << (home / "environment").string()
        << "; echo \"$1\" >> " << (home / "opened").string() << "' sh %u\n"
        << "MimeType=x-scheme-handler/https;x-scheme-handler/mailto;text/html;\n";
    std::ofstream(home / "config/mimeapps.list")
        << "[Default Applications]\nx-scheme-handler/https=mg-recorder.desktop\n"
        << "x-scheme-handler/mailto=mg-recorder.desktop\ntext/html=mg-recorder.desktop\n";
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    // The system folder only for its MIME database, which tells that a .html file is text/html.
    setenv("XDG_DATA_DIRS", (home / "data").string().append(":/usr/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (home / "config").c_str(), 1);
    setenv("XDG_CURRENT_DESKTOP", "", 1);
  }
  static void TearDownTestSuite() { fs::remove_all(home); }
  void SetUp() override {
    fs::remove(home / "opened");
    fs::remove(home / "environment");
  }

  // What the handler was asked to open, one address a line, once it has written something down.
  static std::string opened() { return written("opened"); }
  // The web processes' tuning option as the handler found it, "unset" when it had none.
  static std::string tuning_seen() { return written("environment"); }
  static std::string written(const char* name) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      std::ifstream file(home / name);
      std::stringstream text;
      text << file.rdbuf();
      if (!text.str().empty()) return text.str();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
  }

  static inline fs::path home;
  GioOpener opener;
};

TEST_F(GioOpenerTest, OpensAnAddressWithTheDefaultHandler) {
  ASSERT_TRUE(opener.open_url("https://example.org/a b?c=1").ok());
  EXPECT_EQ(opened(), "https://example.org/a b?c=1\n");
}

TEST_F(GioOpenerTest, OpensAFileByItsAddress) {
  const fs::path sheet = home / "marrowgate print.html";
  std::ofstream(sheet) << "<p>sheet</p>";
  const Status status = opener.open_path(sheet);
  ASSERT_TRUE(status.ok()) << status.error();
  // GIO hands a local file to the handler by its path.
  EXPECT_EQ(opened(), sheet.string() + "\n");
}

TEST_F(GioOpenerTest, RefusesWhatItMustNotOpen) {
  const Status file_url = opener.open_url("file:///etc/passwd");
  EXPECT_EQ(file_url.error(), "not allowed to open the URL \"file:///etc/passwd\"");
  const Status missing = opener.open_path(home / "missing.html");
  EXPECT_EQ(missing.error(), "No such file or directory");
  // An address opened after them is the first the handler is asked for.
  ASSERT_TRUE(opener.open_url("https://example.org/after").ok());
  EXPECT_EQ(opened(), "https://example.org/after\n");
}

TEST_F(GioOpenerTest, ASchemeWithoutAHandlerFailsWithGiosText) {
  const Status status = opener.open_url("tel:+4912345");
  ASSERT_FALSE(status.ok());
  EXPECT_FALSE(status.error().empty());
}

// The tuning, once made, stays for the rest of the process; no other case looks at it.
TEST_F(GioOpenerTest, WhatItOpensGetsTheUsersEnvironmentWithoutTheWebProcessTuning) {
  // A value the user set stays, for the web processes and for what is opened.
  setenv("JSC_useOMGJIT", "1", 1);
  tune_web_processes();
  EXPECT_STREQ(getenv("JSC_useOMGJIT"), "1");
  ASSERT_TRUE(opener.open_url("https://example.org/user").ok());
  EXPECT_EQ(opened(), "https://example.org/user\n");
  EXPECT_EQ(tuning_seen(), "1");

  SetUp();
  unsetenv("JSC_useOMGJIT");
  tune_web_processes();
  EXPECT_STREQ(getenv("JSC_useOMGJIT"), "0") << "the web processes inherit the tuning";
  ASSERT_TRUE(opener.open_url("https://example.org/tuned").ok());
  EXPECT_EQ(opened(), "https://example.org/tuned\n");
  EXPECT_EQ(tuning_seen(), "unset");
}

}  // namespace
}  // namespace mg::host
