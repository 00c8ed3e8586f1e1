// What answering the page module's request costs the host's main thread: the first answer of a
// fresh provider (the Brotli decompression, as every request cost before the files were kept)
// against a later answer from the kept bytes, timed in the same iterations.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "host/bundle/embedded_asset.h"
#include "host/bundle/lookup/asset_provider.h"

namespace mg::host {
namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string module_path() {
  for (const EmbeddedAsset& asset : embedded_assets()) {
    if (asset.path.ends_with("_bg.wasm")) return std::string(asset.path);
  }
  return {};
}

void BM_ServeModule(benchmark::State& state) {
  const std::string path = module_path();
  double first_total = 0;
  double kept_total = 0;
  for (auto _ : state) {
    const AssetProvider provider(embedded_assets());
    auto start = std::chrono::steady_clock::now();
    auto first = provider.find(path);
    first_total += seconds_since(start);
    start = std::chrono::steady_clock::now();
    auto kept = provider.find(path);
    const double kept_seconds = seconds_since(start);
    kept_total += kept_seconds;
    if (!first || !*first || !kept || !*kept) state.SkipWithError("the module is not served");
    benchmark::DoNotOptimize(kept);
    state.SetIterationTime(kept_seconds);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["first_ms"] = first_total * 1000 / runs;
  state.counters["kept_ms"] = kept_total * 1000 / runs;
  state.counters["kept_ratio"] = kept_total / first_total;
}
// A fixed count: each iteration decompresses the module once, which the kept answer does not.
BENCHMARK(BM_ServeModule)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mg::host
