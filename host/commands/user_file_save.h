#pragma once
// Saving a file where the user chooses in the save dialog: the two export commands' common path.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/commands/command.h"

namespace mg::host {

// Asks for the file in the save dialog with the filters and a plain file name made from
// `proposed` (host/commands/proposed_file_name.h), makes the text only once the user has chosen,
// and writes it crash-safe over the chosen file (host/files/file_write.h: through links, the
// former file kept whole on failure, its mode kept). Answers the written path (invalid UTF-8 of
// it replaced), null when the user cancels, or the failing step's error text.
Result<Reply> save_for_user(AppHandle& app, const std::vector<FileFilter>& filters,
                            std::string_view proposed, const std::function<std::string()>& text);

}  // namespace mg::host
