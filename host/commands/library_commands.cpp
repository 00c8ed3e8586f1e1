// The four commands that keep the character library: each resolves the data folder and runs
// one library routine.

#include "host/commands/commands.h"
#include "host/files/file_write.h"
#include "host/library/library_files.h"

namespace mg::host {

namespace {

const Reply kNullReply{nlohmann::json(nullptr)};

Result<Reply> null_reply_or_error(Status status) {
  if (!status) return std::move(status).take_error();
  return kNullReply;
}

}  // namespace

Result<Reply> list_characters(AppHandle& app, const CallArgs&) {
  auto dir = library_dir(app);
  if (!dir) return std::move(dir).take_error();
  auto listing = read_listing(*dir);
  if (!listing) return std::move(listing).take_error();
  return Reply{JsonText{std::move(*listing)}};
}

Result<Reply> load_character(AppHandle& app, const CallArgs& args) {
  const std::string& id = args.text(0);
  auto dir = library_dir(app);
  if (!dir) return std::move(dir).take_error();
  auto character = read_character_file(*dir, id);
  if (!character) return std::move(character).take_error();
  return Reply{std::move(*character)};
}

Result<Reply> save_character(AppHandle& app, const CallArgs& args) {
  const nlohmann::json& character = args.json(0);
  const CharacterSummary& summary = args.summary(1);
  auto dir = library_dir(app);
  if (!dir) return std::move(dir).take_error();
  if (Status made = create_folder_tree(*dir); !made) return std::move(made).take_error();
  return null_reply_or_error(store_character(*dir, character, summary));
}

Result<Reply> delete_character(AppHandle& app, const CallArgs& args) {
  const std::string& id = args.text(0);
  auto dir = library_dir(app);
  if (!dir) return std::move(dir).take_error();
  return null_reply_or_error(remove_character(*dir, id));
}

}  // namespace mg::host
