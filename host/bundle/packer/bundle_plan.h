#pragma once
// Which files the bundle holds and under which request paths: the glue, the module and the
// stylesheet under content-hash names, the bootstrap page written from its template with the
// integrity digests of those three, and the game-data files under their fixed names.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/result.h"

namespace mg::host {

struct BundleInputs {
  std::filesystem::path glue;
  std::filesystem::path module;
  std::filesystem::path stylesheet;
  std::filesystem::path page_template;
  std::vector<std::filesystem::path> data_files;  // served under "/assets/data/"
};

struct BundleFile {
  std::string path;
  std::vector<std::uint8_t> bytes;  // exactly what is served
};

inline constexpr std::string_view kModuleStem = "marrowgate_ui";
inline constexpr std::string_view kStylesheetStem = "styles";

Result<std::vector<BundleFile>> plan_bundle(const BundleInputs& inputs);

}  // namespace mg::host
