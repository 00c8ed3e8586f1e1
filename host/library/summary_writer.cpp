/*
 * Writes one entry as a JSON object at the given nesting level: each field that visit_fields
 * yields becomes a member holding its string.
 */
#include "host/library/summary_writer.h"

namespace mg::host {

void write_summary(const CharacterSummary& entry, std::string& out, json::Layout layout,
                   int level) {
  json::ContainerWriter object(out, json::ContainerWriter::Kind::object, layout, level);
  visit_fields(entry, [&](std::string_view key, const std::string& text) {
    object.member(key);
    json::append_string(out, text);
  });
  object.finish();
}

}  // namespace mg::host
