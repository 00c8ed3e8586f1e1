/*
 * Checks z85_encode against the Z85 reference example, the all-zero and all-ones four-byte groups,
 * and empty input. A byte count that is not a multiple of four yields no value. Also checks that
 * make_invocation_key gives twenty characters of the Z85 alphabet and a different key on each
 * call.
 */
#include "host/bridge/z85.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/bridge/invocation_key.h"

namespace mg::host {
namespace {

TEST(Z85Test, EncodesTheReferenceVector) {
  // The reference example of the Z85 encoding (ZeroMQ RFC 32).
  const std::vector<std::uint8_t> bytes{0x86, 0x4F, 0xD2, 0x6F, 0xB5, 0x59, 0xF7, 0x5B};
  EXPECT_EQ(z85_encode(bytes), "HelloWorld");
}

TEST(Z85Test, EncodesTheExtremesOfAGroup) {
  EXPECT_EQ(z85_encode(std::vector<std::uint8_t>{0, 0, 0, 0}), "00000");
  EXPECT_EQ(z85_encode(std::vector<std::uint8_t>{0xff, 0xff, 0xff, 0xff}), "%nSc0");
  EXPECT_EQ(z85_encode({}), "");
}

TEST(Z85Test, RefusesAByteCountThatIsNoMultipleOfFour) {
  EXPECT_FALSE(z85_encode(std::vector<std::uint8_t>{1, 2, 3}).has_value());
}

// Twenty characters is the Z85 text of sixteen bytes, at five characters per four bytes.
TEST(InvocationKeyTest, IsTwentyZ85CharactersAndFreshEveryTime) {
  const std::string alphabet =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
  std::set<std::string> keys;
  for (int i = 0; i < 8; ++i) {
    auto key = make_invocation_key();
    ASSERT_TRUE(key.ok()) << key.error();
    EXPECT_EQ(key->size(), 20u);
    EXPECT_EQ(key->find_first_not_of(alphabet), std::string::npos) << *key;
    keys.insert(*key);
  }
  // Eight distinct entries in the set mean no key repeated.
  EXPECT_EQ(keys.size(), 8u);
}

}  // namespace
}  // namespace mg::host
