#include "host/library/summary_writer.h"

#include "host/library/library_index.h"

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
  return LibraryIndex(list).text(layout);
}

}  // namespace mg::host
