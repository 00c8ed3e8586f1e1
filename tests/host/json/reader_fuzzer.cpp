// Any text the reader accepts must be written and read back to the same value, in both layouts,
// with every number keeping its kind (which the compact text shows).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/json/reader.h"
#include "host/json/writer.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mg::host::json;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const mg::Result<nlohmann::json> value = read(text);
  if (!value) return 0;
  const std::string compact = write_compact(*value);
  for (const std::string& written : {compact, write_pretty(*value)}) {
    const mg::Result<nlohmann::json> back = read(written);
    require(back.ok());
    require(write_compact(*back) == compact);
  }
  return 0;
}
