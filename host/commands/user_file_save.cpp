/*
 * Runs the save dialog and answers null when its result holds no path, without calling text;
 * otherwise writes text() durably to the chosen path and answers that path as a JSON string.
 */
#include "host/commands/user_file_save.h"

#include "host/commands/proposed_file_name.h"
#include "host/files/file_write.h"
#include "host/json/reader.h"

namespace mg::host {

Result<Reply> save_for_user(AppHandle& app, const std::vector<FileFilter>& filters,
                            std::string_view proposed, const std::function<std::string()>& text) {
  MG_TRY_ASSIGN(chosen, app.dialogs.save_file(filters, proposed_file_name(proposed)));
  if (!chosen->has_value()) return Reply{nlohmann::json(nullptr)};
  const std::filesystem::path& path = **chosen;
  MG_TRY(replace_file_durably(path, text(), NewFileMode::usual));
  return Reply{nlohmann::json(json::to_valid_utf8(path.native()))};
}

}  // namespace mg::host
