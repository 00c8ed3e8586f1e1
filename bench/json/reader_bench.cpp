// The host's reader and writer on a document of about 1 MB, beside nlohmann's own parser and
// dump() in the same run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "host/json/reader.h"
#include "host/json/writer.h"

namespace {

// Character-like records: short texts (some with escapes and non-ASCII letters), small
// integers, a few floats, nested objects and arrays.
const std::string& document() {
  // Built once, on the first call; records are appended until the text reaches at least 1,000,000
  // bytes, so it ends a little over that before the closing bracket.
  static const std::string text = [] {
    std::string out = "[";
    for (int i = 0; out.size() < 1'000'000; ++i) {
      // The separator goes before each record but the first, keeping the array valid JSON.
      if (i > 0) out += ",\n";
      const std::string n = std::to_string(i);
      // The index n is spliced into the id, the escaped quoted name and the digits of edge_ratio
      // (index 7 gives 0.75), and nuyen is the index times 1000, so no two records are the same.
      out +=
          R"({"id": "c)" + n + R"(-5f0e-4c1a", "meta": {"name": "Runner \"No. )" + n +
          R"(\"", "metatype": "Elf", "history": {"background": "Grew up in the Barrens.\nLearned to run.\tSlán!"}},)"
          R"( "attributes": {"body": {"base": 3, "points_spent": 1}, "agility": {"base": 4, "points_spent": 2},)"
          R"( "essence": 6, "edge_ratio": 0.)" +
          n +
          R"(5}, "skills": [{"id": "firearms", "rank": 4}, {"id": "stealth", "rank": 2,)"
          R"( "specialization": "Urban"}], "karma": {"total": 50, "spent": 0, "ratio": 1.25e-3},)"
          R"( "nuyen": )" +
          std::to_string(i * 1000) + R"(, "flags": [true, false, null]})";
    }
    return out + "]";
  }();
  return text;
}

// Bytes processed are the iterations times the input size, so this figure compares directly with
// nlohmann_parser on the same text.
void host_reader(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) {
    auto value = mg::host::json::read(text);
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(host_reader)->Unit(benchmark::kMillisecond);

void nlohmann_parser(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) {
    auto value = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(nlohmann_parser)->Unit(benchmark::kMillisecond);

// The document is parsed once outside the loop, so only writing is timed; the byte count uses the
// last written length, which stays the same because the value never changes.
void host_writer_compact(benchmark::State& state) {
  const nlohmann::json value = nlohmann::json::parse(document());
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = mg::host::json::write_compact(value);
    size = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(host_writer_compact)->Unit(benchmark::kMillisecond);

// The same measure with nlohmann's dump() without an indent, which writes compact text, as the
// counterpart of write_compact.
void nlohmann_dump(benchmark::State& state) {
  const nlohmann::json value = nlohmann::json::parse(document());
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = value.dump();
    size = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(nlohmann_dump)->Unit(benchmark::kMillisecond);

}  // namespace
