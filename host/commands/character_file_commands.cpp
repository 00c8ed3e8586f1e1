// Moving one character document between the page and a file the user picks anywhere on disk,
// outside the library. An import only reads the library, to ask before a stored character is
// replaced.

#include <algorithm>

#include "host/commands/commands.h"
#include "host/commands/user_file_save.h"
#include "host/files/file_read.h"
#include "host/json/reader.h"
#include "host/json/writer.h"
#include "host/library/library_files.h"

namespace mg::host {

namespace {

const std::vector<FileFilter> kImportFilters = {{"Marrowgate Character", {"mgchar", "json"}}};
const std::vector<FileFilter> kExportFilters = {{"Marrowgate Character", {"mgchar"}}};

Question replace_question(const std::string& stored_name) {
  return {"Replace the stored character \"" + stored_name + "\" with the one in this file?",
          "The library already holds this character, and the file holds another version of it. "
          "Replacing it overwrites the stored character.",
          "_Replace"};
}

// Whether the imported document may go on to the page, which opens it and stores it under its id
// at once: a character the library lists under that id, stored otherwise (or unreadable), is
// replaced only once the user has agreed. A document without a text id, or a library that
// cannot be read, goes on as it would without a library.
Result<bool> may_replace_stored(AppHandle& app, const nlohmann::json& document) {
  if (!document.is_object()) return true;
  const auto id_member = document.find("id");
  if (id_member == document.end() || !id_member->is_string()) return true;
  const auto& id = id_member->get_ref<const std::string&>();
  auto dir = library_dir(app);
  if (!dir) return true;
  auto entries = read_library(*dir);
  if (!entries) return true;
  const auto stored = std::find_if(entries->begin(), entries->end(),
                                   [&](const CharacterSummary& entry) { return entry.id == id; });
  if (stored == entries->end()) return true;
  auto character = read_character_file(*dir, stored->id);
  if (character && *character == document) return true;
  return app.dialogs.confirm(replace_question(stored->name));
}

}  // namespace

Result<Reply> import_character_file(AppHandle& app, const NoArguments&) {
  MG_TRY_ASSIGN(chosen, app.dialogs.pick_file(kImportFilters));
  if (!chosen->has_value()) return Reply{nlohmann::json(nullptr)};
  MG_TRY_ASSIGN(text, read_utf8_file(**chosen));
  MG_TRY_ASSIGN(document, json::read(*text));
  MG_TRY_ASSIGN(replace, may_replace_stored(app, *document));
  // Declined: the page meets it as a cancelled file dialog and stays where it is.
  if (!*replace) return Reply{nlohmann::json(nullptr)};
  return Reply{std::move(*document)};
}

Result<Reply> export_character_file(AppHandle& app, const ExportFileArguments& args) {
  return save_for_user(app, kExportFilters, args.default_name,
                       [&] { return json::write_pretty(args.character); });
}

}  // namespace mg::host
