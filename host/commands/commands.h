#pragma once
// The entry points of the eight commands, which the router's table names
// (host/commands/command_table.cpp). Each reads its arguments from `args` in the order of its
// table entry.

#include "host/commands/command.h"

namespace mg::host {

// Arguments: character (any JSON), gameData (any JSON), defaultName (text). Answers the saved
// file's path, or null when the user cancels the save dialog.
Result<Reply> export_foundry_json(AppHandle& app, const CallArgs& args);

// Arguments: character (any JSON), gameData (any JSON). Answers null once the sheet has been
// handed to the default handler.
Result<Reply> print_character_sheet(AppHandle& app, const CallArgs& args);

}  // namespace mg::host
