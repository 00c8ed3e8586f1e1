/*
 * Holds the router's command table as a function-local static array, built on first call, so the
 * returned span stays valid for the program's life. The four library commands run on Lane::library
 * and the others name no lane.
 */
#include "host/commands/commands.h"

namespace mg::host {

std::span<const CommandEntry> command_table() {
  static const CommandEntry table[] = {
      command_entry<list_characters>("list_characters", Lane::library),
      command_entry<load_character>("load_character", Lane::library),
      command_entry<save_character>("save_character", Lane::library),
      command_entry<delete_character>("delete_character", Lane::library),
      command_entry<import_character_file>("import_character_file"),
      command_entry<export_character_file>("export_character_file"),
      command_entry<export_foundry_json>("export_foundry_json"),
      command_entry<print_character_sheet>("print_character_sheet"),
  };
  return table;
}

}  // namespace mg::host
