// Moving one character document between the page and a file the user picks anywhere on disk,
// outside the library.

#include "host/commands/commands.h"
#include "host/commands/file_read.h"
#include "host/commands/user_file_save.h"
#include "host/json/reader.h"
#include "host/json/writer.h"

namespace mg::host {

namespace {

const std::vector<FileFilter> kImportFilters = {{"Marrowgate Character", {"mgchar", "json"}}};
const std::vector<FileFilter> kExportFilters = {{"Marrowgate Character", {"mgchar"}}};

}  // namespace

Result<Reply> import_character_file(AppHandle& app, const CallArgs&) {
  auto chosen = app.dialogs.pick_file(kImportFilters);
  if (!chosen) return std::move(chosen).take_error();
  if (!chosen->has_value()) return Reply{nlohmann::json(nullptr)};
  auto text = read_utf8_file(**chosen);
  if (!text) return std::move(text).take_error();
  auto document = json::read(*text);
  if (!document) return std::move(document).take_error();
  return Reply{std::move(*document)};
}

Result<Reply> export_character_file(AppHandle& app, const CallArgs& args) {
  const nlohmann::json& character = args.json(0);
  return save_for_user(app, kExportFilters, args.text(1),
                       [&] { return json::write_pretty(character); });
}

}  // namespace mg::host
