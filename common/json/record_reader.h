#pragma once
// The one reader of every record both programs read, from JSON text or from a parsed value. A
// record describes itself once, beside its type (its name and its fields in declared order); the
// reader applies one set of rules to it and words every fault alike (record_errors.h). A fault
// inside a record starts with the path of the field where it was found, and one read from text
// ends with its line and column:
//   `categories[0].gear[2].cost`: invalid value: integer `-1`, expected an integer from ... at line
//   9 column 17
// A fault of the text's grammar carries only its position.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/json/lexer.h"
#include "common/json/record_errors.h"
#include "common/json/record_sources.h"
#include "common/result.h"

namespace mg::json {

template <class T, class U>
concept RecordOf = std::same_as<std::remove_const_t<T>, U>;

struct RecordForm {
  std::string_view name;    // a wrong value is told it expected "struct <name>"
  bool positional = false;  // may also be given as the array of its field values in order
};

// A record: `record_form(const T&)` and `visit_fields(T&, visit)`, declared beside the type and
// found by argument-dependent lookup. visit_fields calls `visit(key, member)` for every field in
// declared order (at most 64) and takes a const record too, so writers walk the same list.
template <class T>
concept Record = requires(T& record) {
  { record_form(std::as_const(record)) } -> std::same_as<RecordForm>;
  visit_fields(record, [](std::string_view, auto&) {});
};

// A value held in one JSON string of a fixed form (an id, an enumeration's value name), declared
// beside the type: `read_text_form(text, out)` answers whether `text` has the form, and
// `text_form_expectation(const T&)` words it. An enumeration also reads the object with one
// member whose name is a value name and whose value is null.
template <class T>
concept TextForm = requires(T& out, std::string_view text) {
  { read_text_form(text, out) } -> std::same_as<bool>;
  { text_form_expectation(std::as_const(out)) } -> std::convertible_to<std::string>;
};

// The kinds of field the reader knows beside records and text forms, which writers tell apart too.
template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;
template <class T>
inline constexpr bool is_vector = false;
template <class T>
inline constexpr bool is_vector<std::vector<T>> = true;
template <class T>
inline constexpr bool is_text_map = false;
template <class T>
inline constexpr bool is_text_map<std::map<std::string, T>> = true;

// Every integral type but bool, of at most 32 bits, so that every bound is exact in 64 bits and
// in a double.
template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 4;

// Reads `T` (a record, or a list, map or optional of records and values) from the whole text:
// white space around one value, nothing else.
template <class T>
Result<T> read_from_text(std::string_view text, const ReadRules& rules = {});

// The same into `out`, which a caller may have sized for a long list (a list read from text grows
// as it goes, and growing a large one costs more than reading it). What `out` holds after a
// failure is unspecified.
template <class T>
Status read_from_text(std::string_view text, T& out, const ReadRules& rules = {});

// Reads `T` from a parsed value (nlohmann::json or ordered_json); from a value that is not const,
// texts are moved out of it.
template <class T, class J>
Result<T> read_from_value(J&& value, const ReadRules& rules = {});

namespace record_reading {

template <Integer Int>
std::string integer_range() {
  return "an integer from " + std::to_string(std::int64_t{std::numeric_limits<Int>::min()}) +
         " to " + std::to_string(std::int64_t{std::numeric_limits<Int>::max()});
}

// What a value of `T` is expected to be, in a fault's words; `sample` gives a record its name.
template <class T>
std::string expectation(const T& sample) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(expecting_string);
  } else if constexpr (std::is_same_v<T, bool>) {
    return std::string(expecting_boolean);
  } else if constexpr (Integer<T>) {
    return integer_range<T>();
  } else if constexpr (std::is_same_v<T, float>) {
    return "a number";
  } else if constexpr (TextForm<T>) {
    return std::string(text_form_expectation(sample));
  } else if constexpr (is_vector<T>) {
    return std::string(expecting_array);
  } else if constexpr (is_text_map<T>) {
    return std::string(expecting_object);
  } else {
    static_assert(Record<T>, "a type the reader cannot read");
    return "struct " + std::string(record_form(sample).name);
  }
}

// The field `index` of `record`, handed to `use(key, member)`.
template <Record R, class Use>
void with_field_at(R& record, std::size_t index, Use&& use) {
  std::size_t at = 0;
  visit_fields(record, [&](std::string_view key, auto& member) {
    if (at++ == index) use(key, member);
  });
}

template <Record R>
std::size_t field_count(R& record) {
  std::size_t count = 0;
  visit_fields(record, [&](std::string_view, auto&) { ++count; });
  return count;
}

template <class Source>
class Reader {
 public:
  using Node = typename Source::Node;

  Reader(Source& source, const ReadRules& rules) : source_(source), rules_(rules) {}

  // `or_null`: the value is an optional one, so null would have done too.
  template <class T>
  Outcome read(T& out, const Node& node, bool or_null = false) {
    const ValueKind kind = source_.kind(node);
    if constexpr (is_optional<T>) {
      if (kind == ValueKind::null) {
        out.reset();
        return std::nullopt;
      }
      return read(out.emplace(), node, true);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (kind != ValueKind::string) return wrong_type(out, node, or_null);
      source_.take_text(node, out);
    } else if constexpr (std::is_same_v<T, bool>) {
      if (kind != ValueKind::boolean) return wrong_type(out, node, or_null);
      out = source_.boolean(node);
    } else if constexpr (Integer<T>) {
      return read_integer(out, node, kind, or_null);
    } else if constexpr (std::is_same_v<T, float>) {
      return read_single(out, node, kind, or_null);
    } else if constexpr (TextForm<T>) {
      return read_text_form_value(out, node, kind, or_null);
    } else if constexpr (is_vector<T>) {
      if (kind != ValueKind::array) return wrong_type(out, node, or_null);
      return read_list(out, node);
    } else if constexpr (is_text_map<T>) {
      if (kind != ValueKind::object) return wrong_type(out, node, or_null);
      return read_map(out, node);
    } else {
      if (kind == ValueKind::object) return read_object(out, node);
      if (kind == ValueKind::array && record_form(std::as_const(out)).positional) {
        return read_positional(out, node);
      }
      return wrong_type(out, node, or_null);
    }
    return std::nullopt;
  }

 private:
  template <class T>
  Outcome wrong_type(const T& out, const Node& node, bool or_null) {
    if (Outcome not_value = source_.not_a_value(node)) return not_value;
    return source_.fault_at(node, invalid_type(source_.describe(node), expected(out, or_null)));
  }

  template <class T>
  Outcome wrong_value(const T& out, const Node& node, bool or_null) {
    return source_.fault_at(node, invalid_value(source_.describe(node), expected(out, or_null)));
  }

  template <class T>
  static std::string expected(const T& out, bool or_null) {
    return or_null ? expectation(out) + " or null" : expectation(out);
  }

  template <Integer Int>
  Outcome read_integer(Int& out, const Node& node, ValueKind kind, bool or_null) {
    constexpr auto lowest = std::int64_t{std::numeric_limits<Int>::min()};
    constexpr auto highest = std::int64_t{std::numeric_limits<Int>::max()};
    switch (kind) {
      case ValueKind::unsigned_integer:
        if (source_.unsigned_value(node) <= static_cast<std::uint64_t>(highest)) {
          out = static_cast<Int>(source_.unsigned_value(node));
          return std::nullopt;
        }
        break;
      case ValueKind::signed_integer: {
        const std::int64_t value = source_.signed_value(node);
        if (value >= lowest && value <= highest) {
          out = static_cast<Int>(value);
          return std::nullopt;
        }
        break;
      }
      case ValueKind::floating: {
        if (!rules_.whole_numbers_are_integers) {
          // Only an integer literal: a fraction or an exponent is no integer even when whole.
          if (!source_.integer_literal(node)) return wrong_type(out, node, or_null);
          break;
        }
        const double value = source_.float_value(node);
        // Both bounds are exact in a double, so the comparison decides before any conversion.
        if (std::isfinite(value) && std::trunc(value) == value &&
            value >= static_cast<double>(lowest) && value <= static_cast<double>(highest)) {
          out = static_cast<Int>(value);
          return std::nullopt;
        }
        break;
      }
      default:
        return wrong_type(out, node, or_null);
    }
    return wrong_value(out, node, or_null);
  }

  // Any number, rounded once to single precision.
  Outcome read_single(float& out, const Node& node, ValueKind kind, bool or_null) {
    switch (kind) {
      case ValueKind::unsigned_integer:
      case ValueKind::signed_integer:
      case ValueKind::floating: {
        const float value = source_.single_value(node);
        if (!std::isfinite(value)) {
          return source_.fault_at(
              node, invalid_value(source_.describe(node), "a number within single precision"));
        }
        out = value;
        return std::nullopt;
      }
      default:
        return wrong_type(out, node, or_null);
    }
  }

  template <TextForm T>
  Outcome read_text_form_value(T& out, const Node& node, ValueKind kind, bool or_null) {
    if (kind == ValueKind::string) {
      if (read_text_form(source_.text(node), out)) return std::nullopt;
      return wrong_value(out, node, or_null);
    }
    if constexpr (std::is_enum_v<T>) {
      if (kind == ValueKind::object) {
        // {"Name": null}: exactly one member, a value name holding null.
        const Fault not_a_variant = source_.fault_at(
            node, invalid_type(describe_found(FoundKind::object, {}), expected(out, or_null)));
        bool named = false;
        Outcome fault = source_.members(
            node,
            [&](std::string_view key, std::size_t, const Node& value) -> Outcome {
              if (named || source_.kind(value) != ValueKind::null || !read_text_form(key, out)) {
                return not_a_variant;
              }
              named = true;
              return std::nullopt;
            },
            [](const Node&) -> Outcome { return std::nullopt; });
        if (fault) return fault;
        if (named) return std::nullopt;
        return not_a_variant;
      }
    }
    return wrong_type(out, node, or_null);
  }

  template <class T>
  Outcome read_list(std::vector<T>& out, const Node& node) {
    out.clear();
    source_.reserve(out, node);
    return source_.elements(
        node,
        [&](std::size_t index, const Node& element) {
          Outcome fault = read(out.emplace_back(), element);
          if (fault) fault->below_index(index);
          return fault;
        },
        [](std::size_t, const Node&) -> Outcome { return std::nullopt; });
  }

  // A later member with the same key replaces the earlier one.
  template <class T>
  Outcome read_map(std::map<std::string, T>& out, const Node& node) {
    out.clear();
    return source_.members(
        node,
        [&](std::string_view key_text, std::size_t, const Node& member) {
          std::string key(key_text);  // the source may reuse the key's memory for the value's
          T value{};
          Outcome fault = read(value, member);
          if (fault) {
            fault->below_key(key);
            return fault;
          }
          out.insert_or_assign(std::move(key), std::move(value));
          return Outcome{};
        },
        [](const Node&) -> Outcome { return std::nullopt; });
  }

  template <Record R>
  Outcome read_field(R& out, std::size_t index, const Node& member) {
    Outcome fault;
    with_field_at(out, index, [&](std::string_view key, auto& field) {
      fault = read(field, member);
      if (fault) fault->below_key(key);
    });
    return fault;
  }

  // After every present field was read: the first field missing in declared order, if any.
  template <Record R>
  Outcome missing(R& out, std::uint64_t seen, const Node& at) {
    Outcome fault;
    std::size_t index = 0;
    visit_fields(out, [&]<class F>(std::string_view key, F& field) {
      if (index >= 64) std::abort();  // the fields seen are kept in one 64-bit mask
      if (!(seen & (std::uint64_t{1} << index++)) && !fault) {
        if constexpr (is_optional<F>) {
          field.reset();
        } else {
          fault = source_.fault_at(at, missing_field(key));
        }
      }
    });
    return fault;
  }

  template <Record R>
  Outcome read_object(R& out, const Node& node) {
    std::uint64_t seen = 0;
    if constexpr (Source::looks_up_members) {
      if (!rules_.members_in_stored_order) {
        Outcome fault;
        std::size_t index = 0;
        visit_fields(out, [&](std::string_view key, auto& field) {
          const std::uint64_t bit = std::uint64_t{1} << index++;
          if (fault) return;
          if (const std::optional<Node> member = source_.find(node, key)) {
            seen |= bit;
            fault = read(field, *member);
            if (fault) fault->below_key(key);
          }
        });
        if (fault) return fault;
        return missing(out, seen, node);
      }
    }
    std::vector<std::string> unknown_keys;
    return source_.members(
        node,
        [&](std::string_view key, std::size_t key_offset, const Node& member) -> Outcome {
          // One walk over the fields finds the key's field and reads it.
          bool matched = false;
          Outcome fault;
          std::size_t index = 0;
          visit_fields(out, [&](std::string_view field_key, auto& field) {
            const std::uint64_t bit = std::uint64_t{1} << index++;
            if (matched || field_key != key) return;
            matched = true;
            if (seen & bit) {
              fault = source_.fault_at_offset(key_offset, duplicate_field(key));
              return;
            }
            seen |= bit;
            fault = read(field, member);
            if (fault) fault->below_key(field_key);
          });
          if (matched) return fault;
          if (rules_.unknown_keys_once) {
            for (const std::string& earlier : unknown_keys) {
              if (earlier == key) return source_.fault_at_offset(key_offset, duplicate_field(key));
            }
            unknown_keys.emplace_back(key);
          }
          return source_.skip(member);
        },
        [&](const Node& close) { return missing(out, seen, close); });
  }

  // The field values in field order, exactly as many as the record has fields.
  template <Record R>
  Outcome read_positional(R& out, const Node& node) {
    const std::size_t count = field_count(out);
    return source_.elements(
        node,
        [&](std::size_t index, const Node& element) -> Outcome {
          if (index < count) return read_field(out, index, element);
          if constexpr (Source::counts_extra_elements) {
            return std::nullopt;
          } else {
            return source_.fault_at(element, std::string(message::trailing_characters));
          }
        },
        [&](std::size_t found, const Node& close) -> Outcome {
          if (found < count) {
            return source_.fault_at(
                close, invalid_length(found, expectation(out) + " with " + std::to_string(count) +
                                                 " elements"));
          }
          if (found > count) {
            return source_.fault_at(close, invalid_length(found, expecting_fewer_elements));
          }
          return std::nullopt;
        });
  }

  Source& source_;
  const ReadRules& rules_;
};

}  // namespace record_reading

template <class T>
Status read_from_text(std::string_view text, T& out, const ReadRules& rules) {
  record_reading::TextSource source(text, rules);
  record_reading::Reader<record_reading::TextSource> reader(source, rules);
  MG_TRY_ASSIGN(first, source.first());
  if (record_reading::Outcome fault = reader.read(out, *first)) return std::move(*fault).error();
  return source.end();
}

template <class T>
Result<T> read_from_text(std::string_view text, const ReadRules& rules) {
  T out{};
  MG_TRY(read_from_text(text, out, rules));
  return out;
}

template <class T, class J>
Result<T> read_from_value(J&& value, const ReadRules& rules) {
  using Source = record_reading::ValueSource<std::remove_reference_t<J>>;
  Source source;
  record_reading::Reader<Source> reader(source, rules);
  T out{};
  if (record_reading::Outcome fault = reader.read(out, &value)) return std::move(*fault).error();
  return out;
}

}  // namespace mg::json
