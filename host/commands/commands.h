#pragma once
// The entry points of the eight commands, which the router's table names
// (host/commands/command_table.cpp). Each reads its arguments from `args` in the order of its
// table entry.

#include "host/commands/command.h"

namespace mg::host {

// No arguments. Answers the library index as a compact array, entries in stored order.
Result<Reply> list_characters(AppHandle& app, const CallArgs& args);

// Arguments: id (text). Answers the character document stored under the id.
Result<Reply> load_character(AppHandle& app, const CallArgs& args);

// Arguments: character (any JSON), summary (a library entry). Stores the document under the
// summary's id and puts the summary into the index; answers null.
Result<Reply> save_character(AppHandle& app, const CallArgs& args);

// Arguments: id (text). Removes the id's file and every index entry with that id; answers null,
// also for an id the library does not hold.
Result<Reply> delete_character(AppHandle& app, const CallArgs& args);

// No arguments. Answers the document of the file the user picks, or null when the user cancels,
// or declines to replace the character the library holds under the document's id with it.
Result<Reply> import_character_file(AppHandle& app, const CallArgs& args);

// Arguments: character (any JSON), defaultName (text, proposed as a plain file name). Answers
// the written file's path, or null when the user cancels the save dialog.
Result<Reply> export_character_file(AppHandle& app, const CallArgs& args);

// Arguments: character (any JSON), gameData (any JSON), defaultName (text, proposed as a plain
// file name). Answers the saved file's path, or null when the user cancels the save dialog.
Result<Reply> export_foundry_json(AppHandle& app, const CallArgs& args);

// Arguments: character (any JSON), gameData (any JSON). Answers null once the sheet has been
// handed to the default handler.
Result<Reply> print_character_sheet(AppHandle& app, const CallArgs& args);

}  // namespace mg::host
