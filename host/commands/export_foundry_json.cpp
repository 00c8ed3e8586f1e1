#include <filesystem>

#include "host/commands/commands.h"
#include "host/commands/file_write.h"
#include "host/export/foundry/foundry_actor.h"
#include "host/json/reader.h"
#include "host/json/writer.h"

namespace mg::host {

Result<Reply> export_foundry_json(AppHandle& app, const CallArgs& args) {
  // Built before the dialog opens; a cancelled dialog just drops it.
  const nlohmann::json actor = build_foundry_actor(args.json(0), args.json(1));

  auto chosen = app.dialogs.save_file({FileFilter{"JSON", {"json"}}}, args.text(2));
  if (!chosen) return std::move(chosen).take_error();
  if (!chosen->has_value()) return Reply{nlohmann::json(nullptr)};
  const std::filesystem::path& path = **chosen;

  // The text is made only once the user has chosen where it goes.
  if (Status written = write_file_in_place(path, json::write_pretty(actor)); !written) {
    return std::move(written).take_error();
  }
  return Reply{nlohmann::json(json::to_valid_utf8(path.native()))};
}

}  // namespace mg::host
