/*
 * Serializes library summaries to JSON text by hand: each entry becomes an object with one string
 * member per kSummaryFields element, in that order, and write_summary_list wraps them in an array.
 */
#include "host/commands/summary_writer.h"

namespace mg::host {

void write_summary(const CharacterSummary& entry, std::string& out, json::Layout layout,
                   int level) {
  json::ContainerWriter object(out, json::ContainerWriter::Kind::object, layout, level);
  for (SummaryField field : kSummaryFields) {
    object.member(summary_field_name(field));
    json::append_string(out, summary_field(entry, field));
  }
  object.finish();
}

std::string write_summary_list(const LibraryList& list, json::Layout layout) {
  // Three entries reserve 3 × 256 + 2 = 770 bytes, the 2 being the array's brackets.
  constexpr std::size_t kTypicalEntryBytes = 256;
  std::string out;
  out.reserve(list.size() * kTypicalEntryBytes + 2);
  json::ContainerWriter array(out, json::ContainerWriter::Kind::array, layout, 0);
  for (const CharacterSummary& entry : list) {
    array.element();
    write_summary(entry, out, layout, array.inner_level());
  }
  array.finish();
  return out;
}

}  // namespace mg::host
