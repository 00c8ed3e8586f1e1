#pragma once
// The names of the files that a change writes beside its target (the temporary file that becomes
// the target, the former file set aside until the change is whole, the change's journal), and the
// sweep that removes the temporary files a crash left behind.
//
// Such a name is the target's file name, cut (at a character boundary) so the whole name stays
// within the folder's name limit, followed by "." and six letters or digits (chosen at random
// when the file is created), "." and a mark saying what the file is: "tmp" for a temporary file. A
// name of that shape never ends in a library file's extension.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace mg::host {

inline constexpr std::string_view kTemporaryMark = "tmp";

// The template of a marked name beside the target: it ends in ".XXXXXX.<mark>", the six X to be
// replaced.
std::string marked_name_template(const std::filesystem::path& target, std::string_view mark);

// A marked name beside the target with its six letters or digits chosen at random.
std::string random_marked_name(const std::filesystem::path& target, std::string_view mark);

// marked_name_template with the temporary file's mark.
inline std::string temporary_name_template(const std::filesystem::path& target) {
  return marked_name_template(target, kTemporaryMark);
}

// The part before ".XXXXXX.<mark>" when the name has the shape of a marked name; empty when not.
std::string_view marked_name_stem(std::string_view name, std::string_view mark);
inline std::string_view temporary_name_stem(std::string_view name) {
  return marked_name_stem(name, kTemporaryMark);
}

// Removes every regular file directly in the folder whose name has the temporary shape and whose
// stem the predicate accepts. The predicate also learns whether the stem is long enough to have
// been cut from a longer name. Links and folders are never followed or removed; a folder that
// cannot be read, or a file that cannot be removed, is left as it is.
void remove_temporary_files(const std::filesystem::path& folder,
                            const std::function<bool(std::string_view stem, bool cut)>& accepts);

}  // namespace mg::host
