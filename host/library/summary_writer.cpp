#include "host/library/summary_writer.h"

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

}  // namespace mg::host
