// The whole page side of the host in a real window: every command of the command table
// reached from a page through the injected host API.

#include "host/bridge/page_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "host/shell/gtk/page_channel.h"
#include "host/shell/gtk/services/gtk_window_services.h"
#include "test_window.h"

namespace mg::host {
namespace {

namespace fs = std::filesystem;

// Keeps the app data in a temp directory named with this process id, so concurrent runs do not
// share a library and the test can remove it afterwards.
struct ScratchPaths : PathService {
  fs::path root = fs::temp_directory_path() / ("mg-page-host-" + std::to_string(::getpid()));
  Result<fs::path> app_data_dir() override { return root / "org.example.marrowgate"; }
};

// One script walks through the library: an empty list, a save, the list again, a load, and a load
// with an integer id. The listed summary drops the unknown field extra. The loaded character comes
// back with its Map as an object and its keys sorted.
TEST(PageHost, ThePageReachesTheLibraryCommands) {
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "this test needs a display";
  testing_window::serve_test_bundle({{"mgtest://app/index.html", "<!doctype html><p>app</p>"}});
  ScratchPaths paths;
  testing_window::TestWindow window;
  shell::GtkPageChannel page(window.view());
  shell::GtkWindowServices services(GTK_WINDOW(window.window()));
  PageHost host(page, services.services(), paths, {"mgtest", "app"}, "key");
  ASSERT_TRUE(window.load("mgtest://app/index.html"));

  EXPECT_EQ(
      window.run_script(R"(
    const invoke = window.marrowgate.invoke;
    const before = await invoke("list_characters", null);
    const summary = {id: "c1", name: "Kes", metatype: "Elf", archetype: "Face",
                     last_modified: "", file_path: "", extra: true};
    const saved = await invoke("save_character", {character: {b: 1, a: new Map([["x", 2]])},
                                                  summary});
    const after = await invoke("list_characters", null);
    const loaded = await invoke("load_character", {id: "c1"});
    let missing;
    try { await invoke("load_character", {id: 5}); } catch (e) { missing = e; }
    return JSON.stringify({before, saved, after, loaded, missing});)"),
      R"({"before":[],"saved":null,"after":[{"id":"c1","name":"Kes","metatype":"Elf",)"
      R"("archetype":"Face","last_modified":"","file_path":""}],"loaded":{"a":{"x":2},"b":1},)"
      R"("missing":"cannot read argument \"id\" of command \"load_character\": invalid )"
      R"(type: integer `5`, expected a string"})");
  // This line is reached even when the expectation fails, because EXPECT does not return. It
  // removes what the save created.
  fs::remove_all(paths.root);
}

}  // namespace
}  // namespace mg::host
