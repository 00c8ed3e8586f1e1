/*
 * Pins parse_semantic_version to exactly three dot-separated decimal numbers that fit in 32
 * unsigned bits and have no leading zeros, signs, spaces or suffixes.
 */
#include <gtest/gtest.h>

#include "host/start/semantic_version.h"

namespace mg::host {
namespace {

TEST(SemanticVersionTest, ReadsThreeNumbers) {
  auto version = parse_semantic_version("1.2.2");
  ASSERT_TRUE(version.ok()) << version.error();
  EXPECT_EQ(*version, (SemanticVersion{1, 2, 2}));
  // 4294967295 is the largest 32-bit unsigned value; one more is refused below.
  EXPECT_EQ(*parse_semantic_version("10.0.4294967295"), (SemanticVersion{10, 0, 4294967295u}));
}

TEST(SemanticVersionTest, RefusesAnythingElse) {
  for (const char* text : {"", "1", "1.2", "1.2.2.3", "1.2.x", "01.2.2", "-1.2.2", "+1.2.2",
                           "1.2.2-beta", " 1.2.2", "1..2", "1.2.4294967296"}) {
    EXPECT_FALSE(parse_semantic_version(text).ok()) << text;
  }
}

}  // namespace
}  // namespace mg::host
