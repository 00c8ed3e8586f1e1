#pragma once
// A fresh per-user profile for one library test: the fake path service answers a folder inside a
// scratch folder that does not exist yet, and helpers call the commands as the router would.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/commands/commands.h"
#include "host/json/writer.h"
#include "host/library/character_summary.h"
#include "tests/host/commands/fake_services.h"
#include "tests/host/commands/scratch_folder.h"

namespace mg::host::testing {

namespace fs = std::filesystem;

inline constexpr json::Layout kPretty = json::Layout::pretty;
inline constexpr json::Layout kCompact = json::Layout::compact;

inline void write_file(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every file and folder below `folder`, relative to it, sorted; empty when it does not exist.
inline std::vector<std::string> tree(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code missing;
  for (auto it = fs::recursive_directory_iterator(folder, missing);
       it != fs::recursive_directory_iterator(); ++it) {
    names.push_back(fs::relative(it->path(), folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A reading checked against the expected value, or against the expected error text when that is
// not empty.
template <class T>
void expect_read(const Result<T>& read, const T& expected, std::string_view error,
                 std::string_view label) {
  if (!error.empty()) {
    ASSERT_FALSE(read.ok()) << label;
    EXPECT_EQ(read.error(), error) << label;
  } else {
    ASSERT_TRUE(read.ok()) << label << ": " << read.error();
    EXPECT_EQ(*read, expected) << label;
  }
}

inline CharacterSummary summary_of(std::string id, std::string name = "Kes") {
  return {std::move(id), std::move(name), "Elf", "Face", "2026-01-02T03:04:05.678Z", ""};
}

// The answer as the router writes it to the page.
inline std::string answer_text(const Result<Reply>& answer) {
  if (!answer) return "error: " + answer.error();
  if (const auto* text = std::get_if<JsonText>(&*answer)) return text->text;
  return json::write_compact(std::get<nlohmann::json>(*answer));
}

class LibraryTest : public ::testing::Test {
 protected:
  LibraryTest() { app.paths.answer = app_data; }

  Result<Reply> list() { return list_characters(app.handle, {}); }
  Result<Reply> load(std::string id) { return load_character(app.handle, {std::move(id)}); }
  Result<Reply> remove(std::string id) { return delete_character(app.handle, {std::move(id)}); }
  Result<Reply> save(const nlohmann::json& character, CharacterSummary summary) {
    return save_character(app.handle, {character, std::move(summary)});
  }

  fs::path character_file(std::string_view id) const {
    return dir / "characters" / (std::string(id) + ".mgchar");
  }

  ScratchFolder scratch;
  FakeApp app;
  fs::path app_data = scratch.path() / "data" / "app.marrowgate.test";
  fs::path dir = app_data / "marrowgate";
  fs::path index = dir / "library.json";
};

}  // namespace mg::host::testing
