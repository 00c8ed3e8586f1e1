#include "host/commands/commands.h"
#include "host/commands/user_file_save.h"
#include "host/export/foundry/foundry_actor.h"
#include "host/json/writer.h"

namespace mg::host {

Result<Reply> export_foundry_json(AppHandle& app, const CallArgs& args) {
  // Built before the dialog opens; a cancelled dialog just drops it.
  const nlohmann::json actor = build_foundry_actor(args.json(0), args.json(1));
  return save_for_user(app, {FileFilter{"JSON", {"json"}}}, args.text(2),
                       [&] { return json::write_pretty(actor); });
}

}  // namespace mg::host
