// Any JSON input through both export builders: no crash, no sanitizer report. An array's first
// two elements are taken as character and catalogue, so the fuzzer can shape each one apart.
#include <cstddef>
#include <cstdint>

#include "host/export/foundry/foundry_actor.h"
#include "host/export/sheet/print_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json input = nlohmann::json::parse(data, data + size, nullptr, false);
  if (input.is_discarded()) return 0;
  const bool pair = input.is_array() && input.size() >= 2;
  const nlohmann::json& character = pair ? input[0] : input;
  const nlohmann::json& catalogue = pair ? input[1] : input;
  (void)mg::host::build_foundry_actor(character, catalogue);
  (void)mg::host::sheet::build_print_sheet(character, catalogue);
  return 0;
}
