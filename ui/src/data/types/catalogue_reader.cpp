/*
 * Parses catalogue JSON text into typed records. read_catalogue wraps the text in a
 * CatalogueReader, whose read_file reads one top-level record and then requires the end of the
 * text. The read overloads take their rules from the destination type: strings, booleans, bounded
 * integers, optional floats, vectors, string-keyed maps, and records described through
 * for_each_field, written either as an object keyed by field name or as an array in field order.
 * Grammar, nesting depth and error positions all come from the one JsonTextReader, and the first
 * failure stops reading with an error naming its line and column.
 */
#include "src/data/types/catalogue_reader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/data/types/json_text_reader.h"
#include "src/data/types/record_fields.h"

namespace mg::ui {
namespace {

// Any JSON number begins with a minus or a digit; anything else is reported as the wrong kind
// before scanning.
bool starts_number(char c) { return c == '-' || (c >= '0' && c <= '9'); }

// Index of the field with `key`, or the field count when the record has none.
template <CatalogueRecord Record>
std::size_t field_index(std::string_view key) {
  // Only the first matching field is taken. For a record keyed id then name, "name" gives 1 and an
  // unknown key gives 2, the field count.
  std::size_t index = 0;
  std::size_t found = field_count<Record>;
  for_each_field<Record>([&](const auto& f) {
    if (found == field_count<Record> && f.key == key) found = index;
    ++index;
  });
  return found;
}

template <CatalogueRecord Record>
bool field_is_optional(std::size_t index) {
  // True when the member at index has an optional type according to IsOptional; an index past the
  // last field gives false.
  bool optional = false;
  std::size_t i = 0;
  for_each_field<Record>([&](const auto& f) {
    using Member = std::remove_cvref_t<decltype(std::declval<Record&>().*(f.member))>;
    if (i++ == index) optional = IsOptional<Member>::value;
  });
  return optional;
}

template <class Int>
std::string integer_range() {
  // For std::uint8_t this reads "an integer from 0 to 255", for std::int32_t "an integer from
  // -2147483648 to 2147483647".
  return "an integer from " + std::to_string(std::numeric_limits<Int>::min() + 0) + " to " +
         std::to_string(std::numeric_limits<Int>::max() + 0);
}

class CatalogueReader {
 public:
  explicit CatalogueReader(std::string_view text) : in_(text) {}

  template <class Record>
  Result<Record> read_file() {
    Record out;
    // The record's name stands in as the key in messages about the top-level value.
    if (Status status = read(out, RecordFields<Record>::name); !status) {
      return std::move(status).take_error();
    }
    // Only white space may follow the value, so two values in one file are an error.
    if (!in_.at_end())
      return in_.error("trailing characters after the value: " + in_.describe_next());
    return out;
  }

 private:
  // Callers consume nothing of the value before calling this, so the error's position is the start
  // of the offending value.
  Error wrong_kind(std::string_view key, std::string_view expected) {
    return in_.error("`" + std::string(key) + "`: expected " + std::string(expected) + ", found " +
                     in_.describe_next());
  }

  Status read(std::string& out, std::string_view key) {
    // Only the opening quote is checked here; read_string enforces the rest.
    if (in_.peek() != '"') return wrong_kind(key, "a string");
    return in_.read_string(out);
  }

  Status read(bool& out, std::string_view key) {
    const char c = in_.peek();
    // The first letter chooses the kind; read_bool then requires the whole word, so tru fails as
    // an invalid literal.
    if (c != 't' && c != 'f') return wrong_kind(key, "true or false");
    return in_.read_bool(out);
  }

  Status read(std::uint8_t& out, std::string_view key) { return read_integer(out, key); }
  Status read(std::int32_t& out, std::string_view key) { return read_integer(out, key); }

  // Checked on the literal itself: a fraction or an exponent is no integer even when its value
  // is whole, and the digits are summed without ever overflowing.
  template <class Int>
  Status read_integer(Int& out, std::string_view key) {
    if (!starts_number(in_.peek())) return wrong_kind(key, integer_range<Int>());
    Result<JsonTextReader::NumberLiteral> literal = in_.scan_number();
    if (!literal) return std::move(literal).take_error();
    if (!literal->integral) return wrong_kind(key, integer_range<Int>());
    const std::string_view text = literal->text;
    const bool negative = text.front() == '-';
    // Far above any int32 magnitude, so once it is passed the remaining digits cannot bring the
    // value back in range. Worked: -2147483648 gives magnitude 2147483648 and equals the int32
    // minimum, so it is accepted; 2147483648 is rejected; for uint8_t, -0 gives 0 and is accepted.
    constexpr std::uint64_t kBeyondAnyRange = std::uint64_t{1} << 40;
    std::uint64_t magnitude = 0;
    for (char c : text.substr(negative ? 1 : 0)) {
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
      // The magnitude is at most 2^40 before each multiplication, so it stays below 2^44 and never
      // wraps.
      if (magnitude > kBeyondAnyRange) break;
    }
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (magnitude > kBeyondAnyRange || value < std::numeric_limits<Int>::min() ||
        value > std::numeric_limits<Int>::max()) {
      return wrong_kind(key, integer_range<Int>());
    }
    out = static_cast<Int>(value);
    in_.consume_number(*literal);
    return {};
  }

  // Any number, rounded once from its decimal text to single precision (the literal is plain
  // JSON, so the C library's reading of it is exact and this program never changes the locale).
  Status read(std::optional<float>& out, std::string_view key) {
    const char c = in_.peek();
    if (c == 'n') {
      // null leaves the field empty rather than zero.
      out.reset();
      return in_.read_null();
    }
    if (!starts_number(c)) return wrong_kind(key, "a number or null");
    Result<JsonTextReader::NumberLiteral> literal = in_.scan_number();
    if (!literal) return std::move(literal).take_error();
    // strtof needs a terminated string, and the literal is a view into the whole text.
    const std::string text(literal->text);
    const float value = std::strtof(text.c_str(), nullptr);
    // Overflow gives infinity, so 1e39 is rejected; a value too small for single precision rounds
    // toward zero and is accepted.
    if (!std::isfinite(value)) return wrong_kind(key, "a number within single precision");
    out = value;
    in_.consume_number(*literal);
    return {};
  }

  template <class T>
  Status read(std::vector<T>& out, std::string_view key) {
    if (in_.peek() != '[') return wrong_kind(key, "an array");
    if (Status status = in_.enter(); !status) return status;
    in_.consume('[');
    // Earlier contents are dropped, so the vector holds only this array's elements; [] leaves it
    // empty.
    out.clear();
    if (!in_.consume(']')) {
      do {
        // Each element is built in place, and its errors carry the vector's key.
        if (Status status = read(out.emplace_back(), key); !status) return status;
      } while (in_.consume(','));
      if (!in_.consume(']')) return in_.error("expected `,` or `]`, found " + in_.describe_next());
    }
    in_.leave();
    return {};
  }

  // A keyed table: a later member with the same key replaces the earlier one.
  template <class T>
  Status read(std::map<std::string, T>& out, std::string_view key) {
    if (in_.peek() != '{') return wrong_kind(key, "an object");
    if (Status status = in_.enter(); !status) return status;
    in_.consume('{');
    out.clear();
    if (!in_.consume('}')) {
      do {
        std::string name;
        if (Status status = in_.read_string(name); !status) return status;
        if (Status status = in_.expect(':'); !status) return status;
        T value;
        // The member's name serves as the key in the value's error messages.
        if (Status status = read(value, name); !status) return status;
        out.insert_or_assign(std::move(name), std::move(value));
      } while (in_.consume(','));
      if (!in_.consume('}')) return in_.error("expected `,` or `}`, found " + in_.describe_next());
    }
    in_.leave();
    return {};
  }

  template <CatalogueRecord Record>
  Status read(Record& out, std::string_view key) {
    const char c = in_.peek();
    if (c == '{') return read_object(out);
    if (c == '[') return read_positional(out);
    return wrong_kind(key, std::string(RecordFields<Record>::name) + " as an object or an array");
  }

  template <CatalogueRecord Record>
  Status read_field(Record& out, std::size_t index) {
    Status status;
    std::size_t i = 0;
    for_each_field<Record>([&](const auto& f) {
      if (i++ == index) status = read(out.*(f.member), f.key);
    });
    return status;
  }

  template <CatalogueRecord Record>
  Status read_object(Record& out) {
    static_assert(field_count<Record> <= 32, "seen fields are tracked in one 32-bit mask");
    if (Status status = in_.enter(); !status) return status;
    in_.consume('{');
    std::uint32_t seen = 0;
    std::vector<std::string> unknown_keys;
    if (!in_.consume('}')) {
      do {
        // peek skips white space first, so key_offset points at the key's opening quote and
        // duplicate errors name the key's own position.
        in_.peek();
        const std::size_t key_offset = in_.offset();
        if (Status status = in_.read_string(key_); !status) return status;
        if (Status status = in_.expect(':'); !status) return status;
        const std::size_t index = field_index<Record>(key_);
        if (index < field_count<Record>) {
          // A repeated known key is an error rather than a silent overwrite.
          if (seen & (1u << index)) return in_.error_at(key_offset, "duplicate key `" + key_ + "`");
          seen |= 1u << index;
          if (Status status = read_field(out, index); !status) return status;
        } else {
          // Unknown keys are skipped with their values but still tracked, so repeating one is an
          // error too; the check is a linear scan.
          for (const std::string& earlier : unknown_keys) {
            if (earlier == key_) return in_.error_at(key_offset, "duplicate key `" + key_ + "`");
          }
          unknown_keys.push_back(key_);
          if (Status status = in_.skip_value(); !status) return status;
        }
      } while (in_.consume(','));
      if (!in_.consume('}')) return in_.error("expected `,` or `}`, found " + in_.describe_next());
    }
    // The closing brace was just consumed, so missing-key errors point at it, also for {}.
    const std::size_t close_offset = in_.offset() - 1;
    for (std::size_t index = 0; index < field_count<Record>; ++index) {
      // An absent optional field is left as it was before this read.
      if (!(seen & (1u << index)) && !field_is_optional<Record>(index)) {
        return in_.error_at(close_offset, "missing key `" + std::string(key_at<Record>(index)) +
                                              "` in " + std::string(RecordFields<Record>::name));
      }
    }
    in_.leave();
    return {};
  }

  template <CatalogueRecord Record>
  static std::string_view key_at(std::size_t index) {
    std::string_view key;
    std::size_t i = 0;
    for_each_field<Record>([&](const auto& f) {
      if (i++ == index) key = f.key;
    });
    return key;
  }

  // The field values in field order, exactly as many as the record has fields.
  template <CatalogueRecord Record>
  Status read_positional(Record& out) {
    if (Status status = in_.enter(); !status) return status;
    in_.consume('[');
    const auto wrong_length = [&](std::string_view found) {
      return in_.error(std::string(RecordFields<Record>::name) + " as an array needs " +
                       std::to_string(field_count<Record>) + " fields, found " +
                       std::string(found));
    };
    for (std::size_t index = 0; index < field_count<Record>; ++index) {
      // Too few values: for a three-field record, [a, b] stops at index 2 with "needs 3 fields,
      // found 2".
      if (in_.peek() == ']') return wrong_length(std::to_string(index));
      // Every value after the first must be preceded by a comma.
      if (index > 0 && !in_.consume(',')) {
        return in_.error("expected `,` or `]`, found " + in_.describe_next());
      }
      if (Status status = read_field(out, index); !status) return status;
    }
    // A comma after the last field means too many values.
    if (in_.peek() == ',') return wrong_length("more");
    if (!in_.consume(']')) return in_.error("expected `]`, found " + in_.describe_next());
    in_.leave();
    return {};
  }

  JsonTextReader in_;
  std::string key_;  // the key being matched; reused to spare an allocation per member
};

}  // namespace

template <class Record>
Result<Record> read_catalogue(std::string_view text) {
  // Each call makes a fresh reader, so no position, depth or key carries over between texts.
  return CatalogueReader(text).read_file<Record>();
}

// Only these record types are instantiated, so read_catalogue links for them alone.
template Result<PriorityTableData> read_catalogue(std::string_view);
template Result<MetatypeListData> read_catalogue(std::string_view);
template Result<SkillListData> read_catalogue(std::string_view);
template Result<QualityListData> read_catalogue(std::string_view);
template Result<GearListData> read_catalogue(std::string_view);

}  // namespace mg::ui
