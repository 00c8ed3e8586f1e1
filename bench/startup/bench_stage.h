#pragma once
// What the real-window benchmarks start from: a virtual display of their own and a home folder
// whose library holds many characters, with the page condition that every card is shown.

#include <filesystem>
#include <memory>
#include <string>

#include "common/result.h"
#include "xvfb.h"

namespace mg::bench {

struct BenchStage {
  std::unique_ptr<test::Xvfb> xvfb;
  std::filesystem::path home;   // a fresh folder below the temporary folder
  std::string all_cards_shown;  // a page expression, true once every card is in the page
};

// `character_file` is the full character that "Open" reads.
Result<BenchStage> stage_bench(const std::string& folder_name, int characters,
                               const std::filesystem::path& character_file);

}  // namespace mg::bench
