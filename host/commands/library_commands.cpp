// The four commands that keep the character library: each resolves the data folder and runs
// one library routine.

#include "host/commands/commands.h"
#include "host/files/file_write.h"
#include "host/library/library_files.h"

namespace mg::host {

namespace {

// One shared null reply, copied out by every command that answers null.
const Reply kNullReply{nlohmann::json(nullptr)};

// Passes a failed Status through MG_TRY unchanged, otherwise answers the null reply.
Result<Reply> null_reply_or_error(Status status) {
  MG_TRY(std::move(status));
  return kNullReply;
}

}  // namespace

Result<Reply> list_characters(AppHandle& app, const NoArguments&) {
  MG_TRY_ASSIGN(dir, library_dir(app));
  MG_TRY_ASSIGN(listing, read_listing(*dir));
  // The listing is wrapped as JsonText and passed on as it was read, not parsed into a json value.
  return Reply{JsonText{std::move(*listing)}};
}

Result<Reply> load_character(AppHandle& app, const IdArguments& args) {
  MG_TRY_ASSIGN(dir, library_dir(app));
  MG_TRY_ASSIGN(character, read_character_file(*dir, args.id));
  return Reply{std::move(*character)};
}

Result<Reply> save_character(AppHandle& app, const SaveArguments& args) {
  MG_TRY_ASSIGN(dir, library_dir(app));
  // The data folder is created before storing, so a save into a data folder not yet on disk still
  // goes ahead.
  MG_TRY(create_folder_tree(*dir));
  return null_reply_or_error(store_character(*dir, args.character, args.summary));
}

Result<Reply> delete_character(AppHandle& app, const IdArguments& args) {
  MG_TRY_ASSIGN(dir, library_dir(app));
  return null_reply_or_error(remove_character(*dir, args.id));
}

}  // namespace mg::host
