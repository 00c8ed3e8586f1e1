// Any JSON input through both export builders and the actor's writing: no crash, no sanitizer
// report. An array's first two elements are taken as character and catalogue, so the fuzzer can
// shape each one apart.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/export/foundry/foundry_actor.h"
#include "host/export/sheet/print_sheet.h"
#include "host/json/reader.h"
#include "host/json/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input =
      mg::host::json::read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!input) return 0;
  const bool pair = input->is_array() && input->size() >= 2;
  const nlohmann::json& character = pair ? (*input)[0] : *input;
  const nlohmann::json& catalogue = pair ? (*input)[1] : *input;
  (void)mg::host::json::write_pretty(mg::host::build_foundry_actor(character, catalogue));
  (void)mg::host::sheet::build_print_sheet(character, catalogue);
  return 0;
}
