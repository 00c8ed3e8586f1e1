// The written forms of the magic and resonance types.

#include "src/screens/wizard/step2/magic_type_names.h"

#include <gtest/gtest.h>

#include "framework/testing/scripted_page.h"

namespace mg::ui {
namespace {

// For every type, the key, the label and the short label, and reading the key back gives the type
// again.
TEST(MagicTypeNames, EachTypeHasItsThreeForms) {
  struct Case {
    MagicResonanceType type;
    const char* key;
    const char* label;
    const char* short_label;
  };
  const Case cases[] = {
      {MagicResonanceType::Mundane, "mundane", "Mundane", "Mundane"},
      {MagicResonanceType::FullMagician, "full_magician", "Full Magician", "Full"},
      {MagicResonanceType::AspectedMagician, "aspected", "Aspected Magician", "Asp"},
      {MagicResonanceType::MysticAdept, "mystic_adept", "Mystic Adept", "MA"},
      {MagicResonanceType::Adept, "adept", "Adept", "Adept"},
      {MagicResonanceType::Technomancer, "technomancer", "Technomancer", "TM"},
  };
  ScriptedPage page;
  // Warnings are routed to this page, so the final check sees any report made by these calls.
  set_page(page);
  for (const Case& c : cases) {
    EXPECT_EQ(magic_type_to_str(c.type), c.key);
    EXPECT_EQ(magic_type_label(c.type), c.label);
    EXPECT_EQ(magic_type_short_label(c.type), c.short_label);
    EXPECT_EQ(magic_type_from_str(c.key), c.type) << c.key;
  }
  EXPECT_TRUE(page.warnings().empty());
}

TEST(MagicTypeNames, AnUnknownKeyIsReportedAndReadAsMundane) {
  ScriptedPage page;
  set_page(page);
  // Neither the enumeration's own names, nor labels, nor another letter case are keys.
  for (const char* text : {"shaman", "", "FullMagician", "Full Magician", "ADEPT"}) {
    // The key lookup gives an empty optional for every text that is not an exact key.
    EXPECT_FALSE(magic_type_for_key(text).has_value()) << text;
    // Reading an unknown key falls back to Mundane.
    EXPECT_EQ(magic_type_from_str(text), MagicResonanceType::Mundane) << text;
  }
  // Five texts give five reports, one each across both calls, in input order; the empty key's
  // report has nothing after the colon and space.
  EXPECT_EQ(
      page.warnings(),
      (std::vector<std::string>{"unknown magic type: shaman",
                                "unknown magic type: ", "unknown magic type: FullMagician",
                                "unknown magic type: Full Magician", "unknown magic type: ADEPT"}));
}

}  // namespace
}  // namespace mg::ui
