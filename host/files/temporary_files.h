#pragma once
// The names of the temporary files that a replacement writes beside its target, and the sweep
// that removes the ones a crash left behind.
//
// A temporary name is the target's file name, cut (at a character boundary) so the whole name
// stays within the folder's name limit, followed by "." and six letters or digits (chosen at
// random when the file is created) and ".tmp". A name of that shape never ends in a library file's
// extension.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace mg::host {

// The template of a temporary file's name beside the target: its last eleven characters are
// ".XXXXXX.tmp", the six X to be replaced.
std::string temporary_name_template(const std::filesystem::path& target);

// The part before ".XXXXXX.tmp" when the name has the shape of a temporary name; empty when not.
std::string_view temporary_name_stem(std::string_view name);

// Removes every regular file directly in the folder whose name has the temporary shape and whose
// stem the predicate accepts. The predicate also learns whether the stem is long enough to have
// been cut from a longer name. Links and folders are never followed or removed; a folder that
// cannot be read, or a file that cannot be removed, is left as it is.
void remove_temporary_files(const std::filesystem::path& folder,
                            const std::function<bool(std::string_view stem, bool cut)>& accepts);

}  // namespace mg::host
