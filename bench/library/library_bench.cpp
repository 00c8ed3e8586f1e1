// What a save costs with 10, 1,000 and 10,000 characters in the library, against a bare
// crash-safe write (write, fsync, rename) of the same character file timed in the same
// iterations; and a listing of 1,000 and 10,000 entries. The library lives in a scratch folder under
// TMPDIR, on the disk the user's data folder would be on.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/commands/commands.h"
#include "host/commands/file_write.h"
#include "host/commands/library_files.h"
#include "host/json/reader.h"
#include "host/json/writer.h"

namespace {

namespace fs = std::filesystem;
using mg::host::CharacterSummary;

nlohmann::json full_character() {
  std::ifstream file(MG_BENCH_CHARACTER);
  std::stringstream text;
  text << file.rdbuf();
  return *mg::host::json::read(text.str());
}

CharacterSummary entry(std::string id) {
  return {std::move(id), "Kes the Blade", "Elf", "Street Samurai", "2026-01-02T03:04:05.678Z", ""};
}

class ScratchData : public mg::host::PathService {
 public:
  ScratchData() {
    std::string pattern = (fs::temp_directory_path() / "mg-library-bench-XXXXXX").native();
    root_ = ::mkdtemp(pattern.data());
  }
  ~ScratchData() override { fs::remove_all(root_); }
  mg::Result<fs::path> app_data_dir() override { return root_ / "app.marrowgate.bench"; }
  fs::path library() const { return root_ / "app.marrowgate.bench" / "marrowgate"; }

 private:
  fs::path root_;
};

// Dialogs and opener are never reached by the library commands.
struct NoDialogs : mg::host::DialogService {
  mg::Result<std::optional<fs::path>> pick_file(const std::vector<mg::host::FileFilter>&) override {
    return std::optional<fs::path>();
  }
  mg::Result<std::optional<fs::path>> save_file(const std::vector<mg::host::FileFilter>&,
                                                const std::string&) override {
    return std::optional<fs::path>();
  }
};
struct NoOpener : mg::host::OpenerService {
  mg::Status open_path(const fs::path&) override { return {}; }
  mg::Status open_url(std::string_view) override { return {}; }
};

struct BenchApp {
  ScratchData paths;
  NoDialogs dialogs;
  NoOpener opener;
  mg::host::AppHandle handle{paths, dialogs, opener};

  explicit BenchApp(std::size_t entries) {
    mg::host::LibraryList list;
    for (std::size_t i = 0; i < entries; ++i) {
      list.push_back(entry("00000000-0000-4000-8000-" + std::to_string(100000000000 + i)));
    }
    if (!mg::host::write_library(paths.library(), list)) std::abort();
    fs::create_directories(paths.library() / "characters");
  }
};

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SaveCharacter(benchmark::State& state) {
  BenchApp app(static_cast<std::size_t>(state.range(0)));
  const nlohmann::json character = full_character();
  const std::string character_text = mg::host::json::write_pretty(character);
  const fs::path bare_target = app.paths.library() / "characters" / "bare.mgchar";
  const mg::host::CallArgs args(
      {character, std::make_shared<const CharacterSummary>(entry("bench-character"))});
  double save_total = 0;
  double bare_total = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (!mg::host::save_character(app.handle, args)) state.SkipWithError("save failed");
    const double save = seconds_since(start);
    start = std::chrono::steady_clock::now();
    if (!mg::host::replace_file_durably(bare_target, character_text)) {
      state.SkipWithError("bare write failed");
    }
    bare_total += seconds_since(start);
    save_total += save;
    state.SetIterationTime(save);
  }
  state.counters["bare_ms"] = bare_total * 1000 / static_cast<double>(state.iterations());
  state.counters["ratio"] = save_total / bare_total;
}
BENCHMARK(BM_SaveCharacter)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void BM_ListCharacters(benchmark::State& state) {
  BenchApp app(static_cast<std::size_t>(state.range(0)));
  const mg::host::CallArgs no_args({});
  for (auto _ : state) {
    auto answer = mg::host::list_characters(app.handle, no_args);
    if (!answer) state.SkipWithError("listing failed");
    benchmark::DoNotOptimize(answer);
  }
}
BENCHMARK(BM_ListCharacters)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
