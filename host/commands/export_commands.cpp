// The two exports of a character with the game data: the Foundry actor, saved where the user
// picks, and the printable sheet, written to the temporary folder and handed to the default
// handler.

#include <filesystem>
#include <system_error>

#include "host/commands/commands.h"
#include "host/commands/user_file_save.h"
#include "host/export/foundry/foundry_actor.h"
#include "host/export/sheet/print_sheet.h"
#include "host/files/file_write.h"
#include "host/json/writer.h"

namespace mg::host {

namespace {

constexpr const char* kPrintFileName = "marrowgate-print.html";

}  // namespace

Result<Reply> export_foundry_json(AppHandle& app, const FoundryExportArguments& args) {
  // Built before the dialog opens; a cancelled dialog just drops it.
  const nlohmann::json actor = build_foundry_actor(args.character, args.game_data);
  return save_for_user(app, {FileFilter{"JSON", {"json"}}}, args.default_name,
                       [&] { return json::write_pretty(actor); });
}

Result<Reply> print_character_sheet(AppHandle& app, const PrintSheetArguments& args) {
  const std::string sheet = sheet::build_print_sheet(args.character, args.game_data);

  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) return Error{error.message()};
  const std::filesystem::path path = folder / kPrintFileName;
  MG_TRY(replace_file_privately(path, sheet));

  // The opener checks that the file is there, makes its file:// URI with GLib and hands it to
  // the default handler without waiting.
  MG_TRY(app.opener.open_path(path));
  return Reply{nlohmann::json(nullptr)};
}

}  // namespace mg::host
