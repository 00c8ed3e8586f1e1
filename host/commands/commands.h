#pragma once
// The commands the router's table names (host/commands/command_table.cpp), each with the record
// of its arguments: the fields by key, in the order a refusal names the first one missing.

#include "host/commands/command.h"
#include "host/library/character_summary.h"

namespace mg::host {

// The id of one stored character.
struct IdArguments {
  std::string id;
};
template <::mg::json::RecordOf<IdArguments> R, class Visit>
void visit_fields(R& args, Visit&& visit) {
  visit("id", args.id);
}

struct SaveArguments {
  nlohmann::json character;
  CharacterSummary summary;  // the library entry
};
template <::mg::json::RecordOf<SaveArguments> R, class Visit>
void visit_fields(R& args, Visit&& visit) {
  visit("character", args.character);
  visit("summary", args.summary);
}

struct ExportFileArguments {
  nlohmann::json character;
  std::string default_name;  // proposed as a plain file name
};
template <::mg::json::RecordOf<ExportFileArguments> R, class Visit>
void visit_fields(R& args, Visit&& visit) {
  visit("character", args.character);
  visit("defaultName", args.default_name);
}

struct FoundryExportArguments {
  nlohmann::json character;
  nlohmann::json game_data;
  std::string default_name;  // proposed as a plain file name
};
template <::mg::json::RecordOf<FoundryExportArguments> R, class Visit>
void visit_fields(R& args, Visit&& visit) {
  visit("character", args.character);
  visit("gameData", args.game_data);
  visit("defaultName", args.default_name);
}

struct PrintSheetArguments {
  nlohmann::json character;
  nlohmann::json game_data;
};
template <::mg::json::RecordOf<PrintSheetArguments> R, class Visit>
void visit_fields(R& args, Visit&& visit) {
  visit("character", args.character);
  visit("gameData", args.game_data);
}

// Answers the library index as a compact array, entries in stored order.
Result<Reply> list_characters(AppHandle& app, const NoArguments& args);

// Answers the character document stored under the id.
Result<Reply> load_character(AppHandle& app, const IdArguments& args);

// Stores the document under the summary's id and puts the summary into the index; answers null.
Result<Reply> save_character(AppHandle& app, const SaveArguments& args);

// Removes the id's file and every index entry with that id; answers null, also for an id the
// library does not hold.
Result<Reply> delete_character(AppHandle& app, const IdArguments& args);

// Answers the document of the file the user picks, or null when the user cancels, or declines to
// replace the character the library holds under the document's id with it.
Result<Reply> import_character_file(AppHandle& app, const NoArguments& args);

// Answers the written file's path, or null when the user cancels the save dialog.
Result<Reply> export_character_file(AppHandle& app, const ExportFileArguments& args);

// Answers the saved file's path, or null when the user cancels the save dialog.
Result<Reply> export_foundry_json(AppHandle& app, const FoundryExportArguments& args);

// Answers null once the sheet has been handed to the default handler.
Result<Reply> print_character_sheet(AppHandle& app, const PrintSheetArguments& args);

}  // namespace mg::host
