#pragma once
// The file name a save dialog proposes for a name the page sends (a character's name followed
// by an extension): the dialog joins it to the folder it shows, so it must stay one plain name
// there.

#include <string>
#include <string_view>

namespace mg::host {

// The name with every path separator ('/' and '\') and control character (below U+0020, and
// U+007F) replaced by '_', and its leading dots too (a name that climbs or hides). A name that
// is empty, or only an extension (".json", the page's name for a character without one), gets
// the unnamed character's name before it.
std::string proposed_file_name(std::string_view name);

}  // namespace mg::host
