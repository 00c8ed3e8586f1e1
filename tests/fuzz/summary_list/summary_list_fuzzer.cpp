// Any bytes as the content of library.json: the entry-list reader never crashes, only accepts
// text the generic reader accepts too, and what it reads writes back to text that reads equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/json/reader.h"
#include "host/library/character_summary.h"
#include "host/library/summary_writer.h"
#include "tests/host/library/write_summary_list.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mg::host;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto list = read_summary_list(text);
  if (!list) return 0;

  const auto generic = json::read(text);
  require(generic.ok() && generic->is_array() && generic->size() == list->size());
  for (const auto layout : {json::Layout::pretty, json::Layout::compact}) {
    const auto again = read_summary_list(write_summary_list(*list, layout));
    require(again.ok() && *again == *list);
  }
  return 0;
}
