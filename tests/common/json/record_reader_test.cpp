// The one record reader on a small record of each kind of field: both sources word a fault
// alike and name its field by path, and each rule a family of records chooses does what it says.

#include "common/json/record_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/json/value_reader.h"

namespace mg::test_records {

// Colour is read through its text form and the two functions below.
enum class Colour { Red, Green };

// out is set only for a known name. Any other text returns false, and the reader then reports it
// with text_form_expectation's phrase, as the "Blue" case shows.
bool read_text_form(std::string_view text, Colour& out) {
  if (text == "Red") out = Colour::Red;
  if (text == "Green") out = Colour::Green;
  return text == "Red" || text == "Green";
}
std::string text_form_expectation(const Colour&) { return "one of Red, Green"; }

struct Part {
  std::string name;
  // A uint8 count makes 256 fail as "an integer from 0 to 255".
  std::uint8_t count = 0;
  // An optional field accepts null, so the error expects "a number or null".
  std::optional<float> weight;

  bool operator==(const Part&) const = default;
};

// visit is called for each field with its key and member, in declared order. That order is also
// how an array form is read: ["nut", 255, null] fills name, count and weight.
template <json::RecordOf<Part> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("name", r.name);
  visit("count", r.count);
  visit("weight", r.weight);
}
// Only Part passes true here. In these tests Part may be given as an array, while Kit given as an
// array fails with "expected struct Kit".
constexpr json::RecordForm record_form(const Part&) { return {"Part", true}; }

struct Kit {
  bool sealed = false;
  Colour colour = Colour::Red;
  std::vector<Part> parts;
  // Map values are reported by path as `prices.<key>`.
  std::map<std::string, std::int32_t> prices;

  bool operator==(const Kit&) const = default;
};

template <json::RecordOf<Kit> R, class Visit>
void visit_fields(R& r, Visit&& visit) {
  visit("sealed", r.sealed);
  visit("colour", r.colour);
  visit("parts", r.parts);
  visit("prices", r.prices);
}
constexpr json::RecordForm record_form(const Kit&) { return {"Kit"}; }

}  // namespace mg::test_records

namespace mg::json {
namespace {

using test_records::Colour;
using test_records::Kit;
using test_records::Part;

// The error read from text and from the same text parsed first, or "" when both read.
std::pair<std::string, std::string> errors(const std::string& text, const ReadRules& rules = {}) {
  // Reads the same text directly and after parsing it, so a test can compare the two wordings.
  const Result<Kit> from_text = read_from_text<Kit>(text, rules);
  const Result<nlohmann::json> parsed = read(text);
  EXPECT_TRUE(parsed.ok()) << text;
  const Result<Kit> from_value = read_from_value<Kit>(*parsed, rules);
  // An empty string stands for a read that succeeded.
  return {from_text ? "" : from_text.error(), from_value ? "" : from_value.error()};
}

TEST(RecordReader, ReadsEveryKindOfFieldFromTextAndFromAValue) {
  // "extra" is a key Kit does not define. It holds nested values and is passed over without error
  // by default.
  const std::string text =
      R"({"sealed": true, "colour": {"Green": null}, "extra": [1, {"x": null}],
          "parts": [{"name": "bolt", "count": 4, "weight": 0.5}, ["nut", 255, null]],
          "prices": {"bolt": -3, "nut": 2147483647}})";
  const Kit expected{true,
                     Colour::Green,
                     {{"bolt", 4, 0.5f}, {"nut", 255, std::nullopt}},
                     {{"bolt", -3}, {"nut", 2147483647}}};
  const Result<Kit> from_text = read_from_text<Kit>(text);
  ASSERT_TRUE(from_text) << from_text.error();
  EXPECT_EQ(*from_text, expected);
  nlohmann::json value = *read(text);
  const Result<Kit> from_value = read_from_value<Kit>(value);
  ASSERT_TRUE(from_value) << from_value.error();
  EXPECT_EQ(*from_value, expected);
}

TEST(RecordReader, WordsAFaultAlikeFromBothSourcesWithItsPath) {
  const std::string base = R"("sealed": false, "colour": "Red", "prices": {})";
  // The value reader's error stands alone. The text reader appends the position in the text where
  // it found the fault.
  const struct {
    const char* name;
    std::string text;
    std::string error;  // read from a value; from text the position follows
    std::string position;
  } cases[] = {
      {"not a record", "[]", "invalid type: array, expected struct Kit", " at line 1 column 1"},
      {"a list element's field", "{" + base + R"(, "parts": [{"name": "a", "count": 256}]})",
       "`parts[0].count`: invalid value: integer `256`, expected an integer from 0 to 255",
       " at line 1 column 83"},
      {"a positional field", "{" + base + R"(, "parts": [["a", 1, "x"]]})",
       "`parts[0].weight`: invalid type: string \"x\", expected a number or null",
       " at line 1 column 69"},
      {"a map value", R"({"sealed": false, "colour": "Red", "parts": [], "prices": {"a": true}})",
       "`prices.a`: invalid type: boolean `true`, expected an integer from -2147483648 to "
       "2147483647",
       " at line 1 column 65"},
      {"a text form", R"({"sealed": false, "colour": "Blue", "parts": [], "prices": {}})",
       "`colour`: invalid value: string \"Blue\", expected one of Red, Green",
       " at line 1 column 29"},
      {"a missing field", "{" + base + R"(, "parts": [{"name": "a"}]})",
       "`parts[0]`: missing field `count`", " at line 1 column 72"},
      {"a short positional record", "{" + base + R"(, "parts": [["a"]]})",
       "`parts[0]`: invalid length 1, expected struct Part with 3 elements",
       " at line 1 column 64"},
  };
  for (const auto& c : cases) {
    const auto [from_text, from_value] = errors(c.text);
    EXPECT_EQ(from_value, c.error) << c.name;
    EXPECT_EQ(from_text, c.error + c.position) << c.name;
  }
}

TEST(RecordReader, TellsAnArrayTooLongAsEachSourceCan) {
  const auto [from_text, from_value] =
      errors(R"({"sealed": false, "colour": "Red", "prices": {}, "parts": [["a", 1, null, 2]]})");
  // The text reader stops after Part's three fields and reports the fourth element as trailing
  // characters at that point. The value reader knows the array's length and reports 4.
  EXPECT_EQ(from_text, "`parts[0]`: trailing characters at line 1 column 75");
  EXPECT_EQ(from_value, "`parts[0]`: invalid length 4, expected fewer elements");
}

// By default, integers must be written as integers, keys Kit does not define may repeat, and a
// value's members are read in the order stored.
TEST(RecordReader, AppliesTheRulesItIsGiven) {
  const std::string colour_twice =
      R"({"sealed": false, "colour": "Red", "parts": [], "prices": {}, "colour": "Red"})";
  const std::string whole = R"({"sealed": false, "colour": "Red", "prices": {},
                                "parts": [{"name": "a", "count": 5.0}]})";
  const std::string unknown_twice = R"({"sealed": false, "colour": "Red", "prices": {},
                                        "parts": [], "x": 1, "x": 2})";
  // Integers: only literals by default, any whole number when asked.
  EXPECT_EQ(errors(whole).second,
            "`parts[0].count`: invalid type: floating point `5.0`, expected an integer from 0 "
            "to 255");
  // With whole_numbers_are_integers set, the value 5.0 fills the uint8 count.
  EXPECT_EQ(errors(whole, {.whole_numbers_are_integers = true}).second, "");
  // A key that the record does not define may repeat unless the rules forbid it.
  EXPECT_EQ(errors(unknown_twice).first, "");
  EXPECT_EQ(read_from_text<Kit>(unknown_twice, {.unknown_keys_once = true}).error(),
            "duplicate field `x` at line 2 column 62");
  // From a value: members in the order held (sorted keys here), or fields in declared order.
  nlohmann::json faults =
      nlohmann::json::parse(R"({"sealed": 1, "colour": "Blue", "parts": [], "prices": {}})");
  EXPECT_EQ(read_from_value<Kit>(faults).error(),
            "`colour`: invalid value: string \"Blue\", expected one of Red, Green");
  EXPECT_EQ(read_from_value<Kit>(faults, {.members_in_stored_order = false}).error(),
            "`sealed`: invalid type: integer `1`, expected a boolean");
  // From text a field given twice fails where it stands again, even with an equal value.
  EXPECT_EQ(errors(colour_twice).first, "duplicate field `colour` at line 1 column 63");
}

TEST(RecordReader, MovesTextsOutOfAValueThatIsNotConst) {
  nlohmann::json value = nlohmann::json::parse(
      R"({"sealed": false, "colour": "Red", "prices": {}, "parts": [{"name": "long enough to )"
      R"(live on the heap", "count": 1}]})");
  const Result<Kit> kit = read_from_value<Kit>(value);
  ASSERT_TRUE(kit) << kit.error();
  EXPECT_EQ(kit->parts[0].name, "long enough to live on the heap");
  // The string was moved out of the non-const value, leaving it empty.
  EXPECT_EQ(value["parts"][0]["name"], "");
}

}  // namespace
}  // namespace mg::json
