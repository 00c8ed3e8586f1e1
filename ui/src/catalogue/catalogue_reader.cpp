#include "src/catalogue/catalogue_reader.h"

#include "common/json/record_reader.h"
#include "src/catalogue/record_fields.h"

namespace mg::ui {
namespace {

// A number beyond a double's range is still a number here: a skipped key may hold one, and a
// field that takes it refuses it in its own words. Integers come only from integer literals, and
// no key may repeat, not even one the record does not define.
constexpr json::ReadRules kCatalogueRules{.numbers = json::NumberRange::unbounded,
                                          .whole_numbers_are_integers = false,
                                          .members_in_stored_order = true,
                                          .unknown_keys_once = true};

}  // namespace

template <class Record>
Result<Record> read_catalogue(std::string_view text) {
  return json::read_from_text<Record>(text, kCatalogueRules);
}

template Result<PriorityTableData> read_catalogue(std::string_view);
template Result<MetatypeListData> read_catalogue(std::string_view);
template Result<SkillListData> read_catalogue(std::string_view);
template Result<QualityListData> read_catalogue(std::string_view);
template Result<GearListData> read_catalogue(std::string_view);

}  // namespace mg::ui
