/*
 * Property tests for floats across writer and reader. A seeded DoubleSource feeds doubles to
 * append_float. Each text must read back as a float with identical bits, and must carry exactly as
 * many significant digits as the shortest round-tripping form, which std::to_chars finds
 * independently. A final test reads a mixed document, writes it pretty and compact, and requires
 * both to read back to the same written forms.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "host/json/reader.h"
#include "host/json/writer.h"

namespace mg::host::json {
namespace {

// Doubles from every part of the range: random bit patterns (all exponents), integers and short
// decimals, which are the values documents mostly hold.
class DoubleSource {
 public:
  double next() {
    // Cycles through three kinds. First, random bit patterns, redrawn while infinite or NaN, which
    // have no JSON number form. Second, 32-bit integers, exact as doubles. Third, those integers
    // divided by 1000, giving short decimals such as -1234.567.
    switch (count_++ % 3) {
      case 0: {
        double value;
        do {
          value = std::bit_cast<double>(bits_(engine_));
        } while (!std::isfinite(value));
        return value;
      }
      case 1:
        return static_cast<double>(static_cast<std::int32_t>(bits_(engine_)));
      default:
        return static_cast<double>(static_cast<std::int32_t>(bits_(engine_))) / 1000.0;
    }
  }

 private:
  // A fixed seed makes each run draw the same values, so a failing text repeats.
  std::mt19937_64 engine_{20261215};
  std::uniform_int_distribution<std::uint64_t> bits_;
  std::uint64_t count_ = 0;
};

// The significant digits of a written number, without sign, point, exponent and the zeros that
// only fill places.
std::string significant_digits(std::string_view number) {
  // Leading zeros are skipped until the first nonzero digit, and trailing zeros are dropped
  // afterward: "-0.00125e-3" gives "125", "100.0" gives "1" and "0.0" gives the empty string.
  std::string digits;
  for (const char c : number.substr(0, number.find_first_of("eE"))) {
    if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits.push_back(c);
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits;
}

// The fewest significant digits that read back to the value, found by trying each precision.
std::size_t fewest_digits(double value) {
  // Zero needs no digit, matching the empty digit string of 0.0 or -0.0.
  if (value == 0) return 0;
  std::array<char, 64> buffer;
  // Scientific precision p writes p + 1 significant digits, and the loop ends by 17 digits at the
  // latest, since 17 always round-trip a double. For 100.0, precision 0 gives 1e+02, which reads
  // back equal, so the answer is 1.
  for (int precision = 0;; ++precision) {
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, precision);
    double back;
    std::from_chars(buffer.data(), written.ptr, back);
    if (back == value) return static_cast<std::size_t>(precision) + 1;
  }
}

TEST(JsonRoundTrip, EveryFloatReadsBackToTheSameBits) {
  DoubleSource source;
  std::string text;
  for (int i = 0; i < 2'000'000; ++i) {
    const double value = source.next();
    text.clear();
    append_float(text, value);
    const Result<nlohmann::json> back = read(text);
    ASSERT_TRUE(back.ok()) << text << ": " << back.error();
    ASSERT_TRUE(back->is_number_float()) << text;
    // Bits are compared rather than values so that -0.0 cannot come back as 0.0 unnoticed.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(back->get<double>()),
              std::bit_cast<std::uint64_t>(value))
        << text;
  }
}

TEST(JsonRoundTrip, EveryFloatIsWrittenWithTheFewestDigits) {
  DoubleSource source;
  std::string text;
  for (int i = 0; i < 100'000; ++i) {
    const double value = source.next();
    text.clear();
    append_float(text, value);
    ASSERT_EQ(significant_digits(text).size(), fewest_digits(value)) << text;
  }
}

TEST(JsonRoundTrip, DocumentsReadBackEqual) {
  const std::string text = R"({"b": [1, -1, 1.0, -0.0, 1e300, "\u0000\"\\\u00e9\ud83d\ude00"],
    "a": {"nested": {"deeper": [[], {}, null, true, false]}}, "": 18446744073709551615})";
  const Result<nlohmann::json> value = read(text);
  ASSERT_TRUE(value.ok()) << value.error();
  for (const std::string& written : {write_pretty(*value), write_compact(*value)}) {
    const Result<nlohmann::json> back = read(written);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(write_compact(*back), write_compact(*value));
    EXPECT_EQ(write_pretty(*back), write_pretty(*value));
  }
}

}  // namespace
}  // namespace mg::host::json
