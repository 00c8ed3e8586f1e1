// Time per export of a full character with the shipped catalogue: the Foundry actor and the
// sheet. The catalogue is assembled from the five game-data files as the page sends it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "host/export/foundry/foundry_actor.h"
#include "host/export/sheet/print_sheet.h"

namespace {

nlohmann::json load(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return nlohmann::json::parse(text.str());
}

const nlohmann::json& character() {
  static const nlohmann::json value = load(MG_BENCH_CHARACTER);
  return value;
}

const nlohmann::json& catalogue() {
  static const nlohmann::json value = [] {
    nlohmann::json game_data = nlohmann::json::object();
    for (const char* name : {"priorities", "metatypes", "skills", "qualities", "gear"}) {
      game_data[name] = load(std::string(MG_GAME_DATA) + "/" + name + ".json");
    }
    return game_data;
  }();
  return value;
}

void BM_BuildFoundryActor(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(mg::host::build_foundry_actor(character(), catalogue()));
}
BENCHMARK(BM_BuildFoundryActor)->Unit(benchmark::kMicrosecond);

void BM_BuildPrintSheet(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string sheet = mg::host::sheet::build_print_sheet(character(), catalogue());
    bytes = sheet.size();
    benchmark::DoNotOptimize(sheet.data());
  }
  state.counters["sheet_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildPrintSheet)->Unit(benchmark::kMicrosecond);

}  // namespace
