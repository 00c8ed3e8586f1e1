#pragma once
// The keys of one library entry, which the page writes and reads and the host stores, both
// through records whose members carry these names. Listed here once, in the order every entry is
// written, so that a key renamed in one program is renamed in the other.

namespace mg {

// Calls `visit(key, member)` for the six fields of `entry` in written order.
template <class Entry, class Visit>
void visit_library_entry_fields(Entry& entry, Visit&& visit) {
  visit("id", entry.id);
  visit("name", entry.name);
  visit("metatype", entry.metatype);
  visit("archetype", entry.archetype);
  visit("last_modified", entry.last_modified);
  visit("file_path", entry.file_path);
}

}  // namespace mg
