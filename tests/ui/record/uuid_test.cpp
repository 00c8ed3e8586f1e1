/*
 * Checks UUID formatting, parsing and version-4 generation. Randomness comes from a RandomBytes
 * callable that fills a span, so tests can feed counting or seeded bytes and predict the result.
 * Every accepted text form formats back to one lowercase hyphenated form.
 */
#include "src/record/uuid.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace mg::ui {
namespace {

// Each byte is the low eight bits of one draw from an mt19937 engine held in the lambda. The same
// seed gives the same byte sequence.
RandomBytes seeded_source(unsigned seed) {
  return [engine = std::mt19937(seed)](std::span<std::uint8_t> out) mutable {
    for (auto& byte : out) byte = static_cast<std::uint8_t>(engine());
  };
}

TEST(Uuid, NilIsThirtyTwoZerosHyphenated) {
  EXPECT_EQ(format_uuid(Uuid{}), "00000000-0000-0000-0000-000000000000");
}

// Accepted forms are hyphenated, bare 32 digits, braced hyphenated, and the lowercase "urn:uuid:"
// prefix. Hex digits may be any mix of case.
TEST(Uuid, ReadsEveryTextFormInEitherCase) {
  const std::string canonical = "0123abcd-4567-89ef-0a1b-2c3d4e5f6789";
  for (const std::string text : {
           "0123abcd-4567-89ef-0a1b-2c3d4e5f6789",
           "0123ABCD-4567-89EF-0A1B-2C3D4E5F6789",
           "0123abcd456789ef0a1b2c3d4e5f6789",
           "{0123abcd-4567-89ef-0a1b-2c3d4e5f6789}",
           "{0123ABCD-4567-89eF-0a1B-2C3D4E5F6789}",
           "urn:uuid:0123abcd-4567-89ef-0a1b-2c3d4e5f6789",
       }) {
    const auto id = parse_uuid(text);
    ASSERT_TRUE(id) << text;
    EXPECT_EQ(format_uuid(*id), canonical) << text;
  }
}

TEST(Uuid, RefusesOtherTexts) {
  for (const std::string text : {
           "",
           "0123abcd-4567-89ef-0a1b-2c3d4e5f678",    // a digit short
           "0123abcd-4567-89ef-0a1b-2c3d4e5f67890",  // a digit over
           "0123abcd4-567-89ef-0a1b-2c3d4e5f6789",   // hyphen moved
           "0123abcg-4567-89ef-0a1b-2c3d4e5f6789",   // not a digit
           "{0123abcd-4567-89ef-0a1b-2c3d4e5f6789",  // unclosed brace
           "{0123abcd456789ef0a1b2c3d4e5f6789}",     // braces around the bare form
           "urn:uuid:0123abcd456789ef0a1b2c3d4e5f6789",
           "URN:UUID:0123abcd-4567-89ef-0a1b-2c3d4e5f6789",
           " 0123abcd-4567-89ef-0a1b-2c3d4e5f6789",
           "0123abcd 4567 89ef 0a1b 2c3d4e5f6789",
       }) {
    EXPECT_FALSE(parse_uuid(text)) << text;
  }
}

// Byte i is 0xF0 + i. Byte 6 (0xF6) has its high nibble replaced by 4, giving 0x46. Byte 8 (0xF8)
// has its top two bits set to 10, giving 0xB8. All other bytes appear as supplied.
TEST(Uuid, VersionFourSetsVersionAndVariantOnTheSourceBytes) {
  const RandomBytes counting = [](std::span<std::uint8_t> out) {
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(0xF0 + i);
  };
  EXPECT_EQ(format_uuid(new_uuid_v4(counting)), "f0f1f2f3-f4f5-46f7-b8f9-fafbfcfdfeff");
}

TEST(Uuid, VersionFourFromASeededSourceIsRepeatableAndDistinct) {
  const RandomBytes first = seeded_source(7);
  const RandomBytes again = seeded_source(7);
  // a and b come from the same engine, which advances between calls, so they differ; a matches the
  // first UUID from a fresh source with the same seed.
  const Uuid a = new_uuid_v4(first);
  const Uuid b = new_uuid_v4(first);
  EXPECT_EQ(a, new_uuid_v4(again));
  EXPECT_NE(a, b);
  for (const Uuid& id : {a, b}) {
    const std::string text = format_uuid(id);
    // Character 14 is the version digit, and character 19 must be one of 8, 9, a or b.
    EXPECT_EQ(text[14], '4') << text;
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace mg::ui
