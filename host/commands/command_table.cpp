#include "host/commands/commands.h"

namespace mg::host {

std::span<const CommandEntry> command_table() {
  using enum ArgKind;
  static const std::vector<CommandEntry> table = {
      {"list_characters", {}, list_characters, Lane::library},
      {"load_character", {{"id", Text}}, load_character, Lane::library},
      {"save_character",
       {{"character", AnyJson}, {"summary", Summary}},
       save_character,
       Lane::library},
      {"delete_character", {{"id", Text}}, delete_character, Lane::library},
      {"import_character_file", {}, import_character_file},
      {"export_character_file",
       {{"character", AnyJson}, {"defaultName", Text}},
       export_character_file},
      {"export_foundry_json",
       {{"character", AnyJson}, {"gameData", AnyJson}, {"defaultName", Text}},
       export_foundry_json},
      {"print_character_sheet",
       {{"character", AnyJson}, {"gameData", AnyJson}},
       print_character_sheet},
  };
  return table;
}

}  // namespace mg::host
