/*
 * Checks the last two entries of the command table: each must have the expected name, function
 * pointer and argument keys with kinds, in order, in a table of eight entries.
 */
#include <gtest/gtest.h>

#include "host/commands/commands.h"

namespace mg::host {
namespace {

struct ExpectedEntry {
  std::string_view name;
  std::vector<std::pair<std::string_view, ArgKind>> args;
  CommandFn run;
};

TEST(ExportCommandTable, BothExportsAreListedLastWithTheirArgumentsInOrder) {
  const ExpectedEntry expected[] = {
      {"export_foundry_json",
       {{"character", ArgKind::AnyJson},
        {"gameData", ArgKind::AnyJson},
        {"defaultName", ArgKind::Text}},
       export_foundry_json},
      {"print_character_sheet",
       {{"character", ArgKind::AnyJson}, {"gameData", ArgKind::AnyJson}},
       print_character_sheet},
  };
  const auto table = command_table();
  ASSERT_EQ(table.size(), 8u);
  for (std::size_t i = 0; i < 2; ++i) {
    // The two export entries sit at indexes 6 and 7, after six other commands.
    const CommandEntry& entry = table[6 + i];
    EXPECT_EQ(entry.name, expected[i].name);
    EXPECT_EQ(entry.run, expected[i].run) << entry.name;
    ASSERT_EQ(entry.args.size(), expected[i].args.size()) << entry.name;
    for (std::size_t a = 0; a < entry.args.size(); ++a) {
      EXPECT_EQ(entry.args[a].key, expected[i].args[a].first) << entry.name;
      EXPECT_EQ(entry.args[a].kind, expected[i].args[a].second) << entry.name;
    }
  }
}

}  // namespace
}  // namespace mg::host
