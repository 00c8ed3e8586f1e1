/*
 * Prepares a benchmark stage: it starts a virtual display, then empties and refills a home folder
 * under the temporary folder with a library fixture. A failure at either step returns that error,
 * and the partly built stage is dropped.
 */
#include "bench_stage.h"

#include "library_fixture.h"

namespace mg::bench {

Result<BenchStage> stage_bench(const std::string& folder_name, int characters,
                               const std::filesystem::path& character_file) {
  auto xvfb = test::Xvfb::start();
  if (!xvfb.ok()) return std::move(xvfb).take_error();
  BenchStage stage{
      std::move(*xvfb), std::filesystem::temp_directory_path() / folder_name,
      "document.querySelectorAll('.character-card').length === " + std::to_string(characters)};
  // Leftovers from an earlier run are removed first, so the fixture is written into an empty
  // folder.
  std::filesystem::remove_all(stage.home);
  if (Status written = write_library_fixture(stage.home / "data", characters, character_file);
      !written) {
    return std::move(written).take_error();
  }
  return stage;
}

}  // namespace mg::bench
