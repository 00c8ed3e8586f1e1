// What a save costs with 10, 1,000 and 10,000 characters in the library, and a listing with
// 1,000 and 10,000, each against a reference timed in the same iterations (alternating which
// runs first): each prints its median, the reference's median and their ratio. The library
// lives in a scratch folder under TMPDIR, on the disk the user's data folder would be on.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/commands/commands.h"
#include "host/files/file_read.h"
#include "host/files/file_write.h"
#include "host/json/reader.h"
#include "host/json/writer.h"
#include "host/library/library_files.h"
#include "host/library/library_index.h"

namespace {

namespace fs = std::filesystem;
using mg::host::CharacterSummary;

std::string read_bytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

nlohmann::json full_character() { return *mg::host::json::read(read_bytes(MG_BENCH_CHARACTER)); }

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
  mg::Result<bool> confirm(const mg::host::Question&) override { return false; }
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
    fs::create_directories(paths.library() / "characters");
    const std::string index = mg::host::LibraryIndex(list).text(mg::host::json::Layout::pretty);
    if (!mg::host::replace_file_durably(paths.library() / "library.json", index)) std::abort();
  }
};

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

// Times each of the two, alternating which goes first, and sets the counters: the medians in
// milliseconds and the ratio of the measured median to the reference median.
template <class Measured, class Reference>
void time_against(benchmark::State& state, Measured measured, Reference reference) {
  std::vector<double> measured_s;
  std::vector<double> reference_s;
  bool measured_first = true;
  const auto timed = [](auto& task) {
    const auto start = std::chrono::steady_clock::now();
    task();
    return seconds_since(start);
  };
  for (auto _ : state) {
    double m = 0;
    if (measured_first) {
      m = timed(measured);
      reference_s.push_back(timed(reference));
    } else {
      reference_s.push_back(timed(reference));
      m = timed(measured);
    }
    measured_first = !measured_first;
    measured_s.push_back(m);
    state.SetIterationTime(m);
  }
  const double measured_median = median(measured_s);
  const double reference_median = median(reference_s);
  state.counters["median_ms"] = measured_median * 1000;
  state.counters["reference_ms"] = reference_median * 1000;
  state.counters["ratio"] = measured_median / reference_median;
}

// A save against its reference: two bare crash-safe replacements (write, fsync, rename, folder
// sync), one of the character file and one of an index as large as the one the save writes.
void BM_SaveCharacter(benchmark::State& state) {
  BenchApp app(static_cast<std::size_t>(state.range(0)));
  const nlohmann::json character = full_character();
  const std::string character_text = mg::host::json::write_pretty(character);
  const mg::host::SaveArguments args{character, entry("bench-character")};
  if (!mg::host::save_character(app.handle, args)) state.SkipWithError("save failed");
  const std::string index_bytes = read_bytes(app.paths.library() / "library.json");
  const fs::path bare_character = app.paths.library() / "characters" / "bare.mgchar";
  const fs::path bare_index = app.paths.library() / "bare-library.json";

  time_against(
      state,
      [&] {
        if (!mg::host::save_character(app.handle, args)) state.SkipWithError("save failed");
      },
      [&] {
        if (!mg::host::replace_file_durably(bare_character, character_text) ||
            !mg::host::replace_file_durably(bare_index, index_bytes)) {
          state.SkipWithError("bare write failed");
        }
      });
}
BENCHMARK(BM_SaveCharacter)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A listing against reading the index file's bytes. With `fresh` the file is touched before
// each listing, so the index is read and parsed every time, as after a start or an outside change.
void list_against_reading(benchmark::State& state, bool fresh) {
  BenchApp app(static_cast<std::size_t>(state.range(0)));
  const fs::path index = app.paths.library() / "library.json";
  const mg::host::NoArguments no_args;
  std::int64_t touches = 0;
  time_against(
      state,
      [&] {
        if (fresh) {
          const timespec times[2] = {{++touches, 0}, {touches, 0}};
          ::utimensat(AT_FDCWD, index.c_str(), times, 0);
        }
        auto answer = mg::host::list_characters(app.handle, no_args);
        if (!answer) state.SkipWithError("listing failed");
        benchmark::DoNotOptimize(answer);
      },
      [&] {
        auto bytes = mg::host::read_utf8_file(index);
        if (!bytes) state.SkipWithError("reading failed");
        benchmark::DoNotOptimize(bytes);
      });
}

void BM_ListCharacters(benchmark::State& state) { list_against_reading(state, false); }
void BM_ListCharactersAfterAChange(benchmark::State& state) { list_against_reading(state, true); }
BENCHMARK(BM_ListCharacters)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListCharactersAfterAChange)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
