#include "host/commands/commands.h"

namespace mg::host {

std::span<const CommandEntry> command_table() {
  using enum ArgKind;
  static const std::vector<CommandEntry> table = {
      {"list_characters", {}, list_characters},
      {"load_character", {{"id", Text}}, load_character},
      {"save_character", {{"character", AnyJson}, {"summary", Summary}}, save_character},
      {"delete_character", {{"id", Text}}, delete_character},
      {"import_character_file", {}, import_character_file},
      {"export_character_file", {{"character", AnyJson}, {"defaultName", Text}},
       export_character_file},
  };
  return table;
}

}  // namespace mg::host
