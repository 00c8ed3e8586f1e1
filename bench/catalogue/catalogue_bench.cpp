// Reading the five shipped game-data files (the texts already in memory), and writing the whole
// catalogue as the value sent to the host.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "src/catalogue/catalogue_reader.h"
#include "src/catalogue/game_data_writer.h"

namespace {

// Reads the named file under MG_DATA_DIR whole, in binary mode; a file that cannot be opened
// yields an empty string.
std::string file_text(const char* name) {
  std::ifstream in(std::string(MG_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every member reads its file when a ShippedTexts is constructed, so the disk is touched only
// outside the timed loops.
struct ShippedTexts {
  std::string priorities = file_text("priorities.json");
  std::string metatypes = file_text("metatypes.json");
  std::string skills = file_text("skills.json");
  std::string qualities = file_text("qualities.json");
  std::string gear = file_text("gear.json");
};

// Builds GameData from the five texts in the order priorities, metatypes, skills, qualities, gear,
// taking value() from each read result without checking it.
mg::ui::GameData read_all(const ShippedTexts& texts) {
  using namespace mg::ui;
  return GameData{read_catalogue<PriorityTableData>(texts.priorities).value(),
                  read_catalogue<MetatypeListData>(texts.metatypes).value(),
                  read_catalogue<SkillListData>(texts.skills).value(),
                  read_catalogue<QualityListData>(texts.qualities).value(),
                  read_catalogue<GearListData>(texts.gear).value()};
}

void ReadAllFiveFiles(benchmark::State& state) {
  const ShippedTexts texts;
  for (auto _ : state) benchmark::DoNotOptimize(read_all(texts));
  // Bytes processed are the iterations times the total size of the five texts, so throughput
  // counts every file read.
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(texts.priorities.size() +
                                                    texts.metatypes.size() + texts.skills.size() +
                                                    texts.qualities.size() + texts.gear.size()));
}
BENCHMARK(ReadAllFiveFiles)->Unit(benchmark::kMicrosecond);

void WriteGameData(benchmark::State& state) {
  // The catalogue is read once before the loop, so only writing it is timed.
  const mg::ui::GameData data = read_all(ShippedTexts{});
  for (auto _ : state) benchmark::DoNotOptimize(mg::ui::write_game_data(data));
}
BENCHMARK(WriteGameData)->Unit(benchmark::kMicrosecond);

}  // namespace
