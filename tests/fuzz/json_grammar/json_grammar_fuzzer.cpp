// Every reader on the shared lexer applies one grammar: a text that the generic reader refuses
// is refused by every record reader too, and a text that a record reader accepts is well-formed.
// Numbers beyond a double's range are the one difference: the catalogue takes them where it
// skips a value.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/json/messages.h"
#include "common/json/value_reader.h"
#include "host/library/character_summary.h"
#include "src/catalogue/catalogue_reader.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

template <class Record>
void check_catalogue(std::string_view text, const mg::Result<nlohmann::json>& generic) {
  const bool accepted = mg::ui::read_catalogue<Record>(text).ok();
  const bool beyond_doubles =
      !generic && generic.error().starts_with(mg::json::message::number_out_of_range);
  require(accepted <= (generic.ok() || beyond_doubles));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const mg::Result<nlohmann::json> generic = mg::json::read(text);
  check_catalogue<mg::ui::PriorityTableData>(text, generic);
  check_catalogue<mg::ui::MetatypeListData>(text, generic);
  check_catalogue<mg::ui::SkillListData>(text, generic);
  check_catalogue<mg::ui::QualityListData>(text, generic);
  check_catalogue<mg::ui::GearListData>(text, generic);
  require(mg::host::read_summary_list(text).ok() <= generic.ok());
  return 0;
}
