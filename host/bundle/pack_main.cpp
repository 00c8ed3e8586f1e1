// The bundle packer, run by the build: reads the built front end and writes the generated source
// that carries it inside the program, and the bootstrap page it wrote (for the tests).
//
//   mg_bundle_packer GLUE MODULE STYLESHEET PAGE_TEMPLATE DATA_DIR OUT_SOURCE OUT_PAGE

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "host/bundle/packer/asset_source.h"
#include "host/bundle/packer/bundle_plan.h"

namespace {

using mg::Error;
using mg::Status;

// Writes only when the content changed, so an unchanged bundle does not rebuild the program.
Status write_if_changed(const std::filesystem::path& path, std::string_view content) {
  {
    std::ifstream in(path, std::ios::binary);
    const std::string old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in && old == content) return {};
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!out.flush()) return Error{"cannot write " + path.string()};
  return {};
}

Status pack(char** args) {
  mg::host::BundleInputs inputs{args[1], args[2], args[3], args[4], {}};
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(args[5], error)) {
    if (entry.path().extension() == ".json") inputs.data_files.push_back(entry.path());
  }
  if (error) return Error{"cannot list " + std::string(args[5]) + ": " + error.message()};
  std::sort(inputs.data_files.begin(), inputs.data_files.end());

  MG_TRY_ASSIGN(files, mg::host::plan_bundle(inputs));
  MG_TRY_ASSIGN(source, mg::host::asset_table_source(*files));
  if (Status written = write_if_changed(args[6], *source); !written) return written;
  const auto page = std::find_if(files->begin(), files->end(),
                                 [](const auto& file) { return file.path == "/index.html"; });
  return write_if_changed(
      args[7],
      std::string_view(reinterpret_cast<const char*>(page->bytes.data()), page->bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fputs(
        "usage: mg_bundle_packer GLUE MODULE STYLESHEET PAGE_TEMPLATE DATA_DIR OUT_SOURCE "
        "OUT_PAGE\n",
        stderr);
    return 2;
  }
  if (Status packed = pack(argv); !packed) {
    std::fprintf(stderr, "mg_bundle_packer: %s\n", packed.error().c_str());
    return 1;
  }
  return 0;
}
