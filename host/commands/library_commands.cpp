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

Result<Reply> list_characters(AppHandle& app, const NoArguments&) {
  auto dir = library_dir(app);
  if (!dir) return std::move(dir).take_error();
  auto listing = read_listing(*dir);
  if (!listing) return std::move(listing).take_error();
  return Reply{JsonText{std::move(*listing)}};
}

Result<Reply> load_character(AppHandle& app, const IdArguments& args) {
  auto dir = library_dir(app);
  if (!dir) return std::move(dir).take_error();
  auto character = read_character_file(*dir, args.id);
  if (!character) return std::move(character).take_error();
  return Reply{std::move(*character)};
}

Result<Reply> save_character(AppHandle& app, const SaveArguments& args) {
  auto dir = library_dir(app);
  if (!dir) return std::move(dir).take_error();
  if (Status made = create_folder_tree(*dir); !made) return std::move(made).take_error();
  return null_reply_or_error(store_character(*dir, args.character, args.summary));
}

Result<Reply> delete_character(AppHandle& app, const IdArguments& args) {
  auto dir = library_dir(app);
  if (!dir) return std::move(dir).take_error();
  return null_reply_or_error(remove_character(*dir, args.id));
}

}  // namespace mg::host
