/*
 * Builds the first page of the HTML sheet as one string, section by section, from a character and
 * a catalogue read through the tolerant readers, so missing or mistyped values fall back to
 * defaults instead of failing. build_sheet_front_page calls each section builder in a fixed order
 * and joins their blocks with listing; the builders share no state. Attribute numbers pass through
 * attribute_value, which keeps every shown attribute in 0..255. The catalogue supplies the Edge
 * maximum, skill names and linked attributes, gear categories, and quality names and types. Text
 * from either input goes through escape or text_or_dash before it enters the markup.
 */
#include "host/export/sheet/front_page.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/export/sheet/sheet_common.h"
#include "host/export/sheet/sheet_text.h"
#include "host/export/tolerant_read.h"
#include "host/export/unicode_case.h"

namespace mg::host::sheet {

namespace {

using namespace tolerant;

// Used when the metatype has no catalogue entry, or its attributes.edge.max is not an unsigned
// integer.
constexpr std::uint8_t kDefaultEdgeMaximum = 7;

// base + points_spent, each taken modulo 256, capped at 255.
std::uint8_t attribute_value(const Json& character, std::string_view name) {
  // A missing attributes object or attribute makes this null; member then gives null and
  // small_unsigned nothing, so both parts default to 0.
  const Json* attribute = at(character, {"attributes", name});
  // Each part is already below 256, so the sum is at most 510 and cannot wrap: base 300 reads as
  // 44, plus points_spent 5 gives 49; base 200 plus points_spent 100 gives 300, shown as 255.
  const unsigned sum = small_unsigned(member(attribute, "base")).value_or(0) +
                       small_unsigned(member(attribute, "points_spent")).value_or(0);
  return static_cast<std::uint8_t>(std::min(sum, 255u));
}

// Widening to uint64 picks the unsigned overload of print_integer; a plain unsigned argument would
// match both overloads equally.
std::string print_small(unsigned value) { return print_integer(std::uint64_t{value}); }

// Cells go in as given, so callers escape any text first.
std::string three_cell_row(const std::string& first, const std::string& second,
                           const std::string& third) {
  return "<tr><td>" + first + "</td><td>" + second + "</td><td>" + third + "</td></tr>";
}

// Each field is escaped, or shows the dash when it is missing or not a string; a missing meta
// object gives four dashes.
std::string personal_data(const Json& character) {
  const Json* meta = member(&character, "meta");
  return table_section(
      "Personal Data",
      "<tr><th>Name / Primary Alias</th><th>Metatype</th><th>Gender</th><th>Archetype</th></tr>",
      "<tr><td>" + text_or_dash(member(meta, "name")) + "</td><td>" +
          text_or_dash(member(meta, "metatype")) + "</td><td>" +
          text_or_dash(member(meta, "gender")) + "</td><td>" +
          text_or_dash(member(meta, "archetype")) + "</td></tr>");
}

// Label and value are inserted unescaped; callers pass only fixed labels and printed numbers.
std::string attribute_box(std::string_view label, const std::string& value) {
  return R"(<div class="attr-box"><span class="attr-label">)" + std::string(label) +
         R"(</span><span class="attr-val">)" + value + "</span></div>";
}

// Magic wins when both Magic and Resonance are present, and a member holding the literal null
// counts as absent. With neither, the empty result still adds an empty line to the attribute
// listing.
std::string special_attribute_box(const Json& character) {
  if (present(at(character, {"attributes", "magic"}))) {
    return attribute_box("Magic", print_small(attribute_value(character, "magic")));
  }
  if (present(at(character, {"attributes", "resonance"}))) {
    return attribute_box("Resonance", print_small(attribute_value(character, "resonance")));
  }
  return {};
}

std::string attributes(const Json& character) {
  const auto box = [&](std::string_view label, std::string_view name) {
    return attribute_box(label, print_small(attribute_value(character, name)));
  };
  // Essence is read as one plain unsigned integer, not base plus points_spent, and is not capped
  // at 255; a fractional, negative or missing essence shows 6.
  const std::uint64_t essence =
      unsigned_integer(at(character, {"attributes", "essence"})).value_or(6);
  return listing({
      R"(<div class="section">)",
      "<h2>Attributes</h2>",
      R"(<div class="attr-grid">)",
      box("Body", "body"),
      box("Agility", "agility"),
      box("Reaction", "reaction"),
      box("Strength", "strength"),
      box("Willpower", "willpower"),
      box("Logic", "logic"),
      box("Intuition", "intuition"),
      box("Charisma", "charisma"),
      attribute_box("Essence", print_integer(essence)),
      special_attribute_box(character),
      "</div>",
      "</div>",
  });
}

std::uint8_t edge_maximum(const Json& character, const Json& catalogue) {
  // The metatype defaults to "human" and is lower-cased before matching, so "Elf" finds an entry
  // whose id is "elf"; catalogue ids are compared as they stand.
  const std::string metatype =
      lower_case(text(at(character, {"meta", "metatype"})).value_or("human"));
  const Json* entry = first_with_id(at(catalogue, {"metatypes", "metatypes"}), metatype);
  // The maximum is taken modulo 256, so a catalogue max of 300 shows as 44.
  return small_unsigned(at(entry, {"attributes", "edge", "max"})).value_or(kDefaultEdgeMaximum);
}

std::string edge(const Json& character, const Json& catalogue) {
  // The value is not clamped to the maximum: the heading prints both numbers, while edge_pip_row
  // draws only `maximum` pips, all filled when the value exceeds it.
  const std::uint8_t value = attribute_value(character, "edge");
  const std::uint8_t maximum = edge_maximum(character, catalogue);
  return listing({
      R"(<div class="section">)",
      "<h2>Edge (" + print_small(value) + " / " + print_small(maximum) + ")</h2>",
      R"(<div class="pip-row">)" + edge_pip_row(value, maximum) + "</div>",
      "</div>",
  });
}

// Matching is by prefix, so an id such as armor_jacket_custom gets the armor_jacket bonus; the
// first match in table order wins, and unknown ids add 0.
std::uint8_t armour_bonus_of(std::string_view gear_id) {
  static constexpr std::array<std::pair<std::string_view, std::uint8_t>, 4> kBonuses{{
      {"light_security_armor", 13},
      {"armor_jacket", 12},
      {"armor_vest", 9},
      {"form_fitting", 8},
  }};
  for (const auto& [prefix, bonus] : kBonuses) {
    if (gear_id.starts_with(prefix)) return bonus;
  }
  return 0;
}

// Each gear line counts once, whatever its quantity; the sum stops at 255.
std::uint8_t armour_bonus(const Json& character) {
  // The min after each addition keeps the sum at most 255, and each bonus is at most 13, so the
  // addition cannot wrap.
  unsigned sum = 0;
  for (const Json& gear : list(at(character, {"gear"}))) {
    // A line without a text gear_id is looked up as an empty id, which matches none of the
    // prefixes.
    sum = std::min(sum + armour_bonus_of(text(member(&gear, "gear_id")).value_or("")), 255u);
  }
  return static_cast<std::uint8_t>(sum);
}

std::string derived_statistics(const Json& character) {
  // The sums below are not capped: reaction 255 plus intuition 10 prints 265.
  const auto value = [&](std::string_view name) -> unsigned {
    return attribute_value(character, name);
  };
  const auto row = [](std::string_view label, unsigned sum) {
    return R"(<div class="derived-row"><span>)" + std::string(label) + "</span><span>" +
           print_small(sum) + "</span></div>";
  };
  return listing({
      R"(<div class="section">)",
      "<h2>Derived Statistics</h2>",
      R"(<div class="derived-grid">)",
      row("Initiative (REA+INT)", value("reaction") + value("intuition")),
      row("Memory (LOG+INT)", value("logic") + value("intuition")),
      row("Composure (WIL+CHA)", value("willpower") + value("charisma")),
      row("Lift/Carry (BOD+WIL)", value("body") + value("willpower")),
      row("Judge Intentions (WIL+INT)", value("willpower") + value("intuition")),
      row("Defense Rating (BOD+Armor)", value("body") + armour_bonus(character)),
      "</div>",
      "</div>",
  });
}

std::string skill_rows(const Json& character, const Json& catalogue) {
  std::string rows;
  // The skills object is walked in key order. A rank that is missing, not an integer, negative or
  // zero drops that skill.
  const Json::object_t* skills = members(at(character, {"skills"}));
  if (skills != nullptr) {
    const Json* known = at(catalogue, {"skills", "skills"});
    for (const auto& [key, entry] : *skills) {
      const auto rank = unsigned_integer(member(&entry, "rank"));
      if (!rank || *rank == 0) continue;
      // Without a catalogue match, the name falls back to the skill key and the linked attribute
      // to an empty cell.
      const Json* skill = first_with_id(known, key);
      rows += "<tr><td>" + escape(text(member(skill, "name")).value_or(key)) + "</td><td>" +
              print_integer(*rank) + "</td><td>" +
              escape(capitalize_first(text(member(skill, "attribute")).value_or(""))) +
              "</td><td>" + text_or_dash(member(&entry, "specialization")) + "</td></tr>";
    }
  }
  // When every skill is dropped, or skills is not an object, one row spanning all four columns
  // stands in.
  return rows.empty() ? R"(<tr><td colspan="4">No active skills</td></tr>)" : rows;
}

std::string skills(const Json& character, const Json& catalogue) {
  return table_section(
      "Skills", "<tr><th>Skill</th><th>Rank</th><th>Linked Attr</th><th>Specialization</th></tr>",
      skill_rows(character, catalogue));
}

std::string core_combat_info(const Json& character, const Json& catalogue) {
  static constexpr std::array<std::string_view, 1> kArmour{"armor"};
  static constexpr std::array<std::string_view, 6> kRanged{
      "heavy_pistols", "machine_pistols", "smgs", "assault_rifles", "shotguns", "sniper_rifles"};
  static constexpr std::array<std::string_view, 1> kMelee{"melee_weapons"};
  // Each column shows the first gear line, in list order, whose catalogue category is in that
  // column's set. Lines whose name is not text are passed over for the next one; with no match the
  // cell shows the dash.
  const auto cell = [&](std::span<const std::string_view> categories) {
    const auto name = first_gear_in_categories(character, catalogue, categories);
    return name ? escape(*name) : std::string(kPlaceholderDash);
  };
  return table_section(
      "Core Combat Info",
      "<tr><th>Primary Armor</th><th>Primary Ranged</th><th>Primary Melee</th></tr>",
      three_cell_row(cell(kArmour), cell(kRanged), cell(kMelee)));
}

std::string monitor_track(std::string_view kind, std::string_view title, unsigned count) {
  // The count appears both in the data-count attribute and in the heading.
  const std::string boxes = print_small(count);
  return listing({
      R"(<div class="cm-track )" + std::string(kind) + R"(" data-count=")" + boxes + R"(">)",
      "<h3>" + std::string(title) + " (" + boxes + " boxes)</h3>",
      condition_monitor_boxes(count),
      "</div>",
  });
}

std::string condition_monitor(const Json& character) {
  const auto boxes = [&](std::string_view name) {
    // Half the attribute rounded up, plus 8: body 5 gives (5+1)/2+8 = 11, body 4 gives 10, body 0
    // gives 8, and the largest value, 255, gives 136.
    return (attribute_value(character, name) + 1u) / 2u + 8u;
  };
  return listing({
      R"(<div class="section">)",
      "<h2>Condition Monitor</h2>",
      monitor_track("physical-monitor", "Physical", boxes("body")),
      monitor_track("stun-monitor", "Stun", boxes("willpower")),
      "</div>",
  });
}

std::string qualities(const Json& character, const Json& catalogue) {
  std::string rows;
  const Json* known = at(catalogue, {"qualities", "qualities"});
  // Every selection gives a row, even without a catalogue match: the name then falls back to the
  // quality_id, or to an empty cell when that is missing, and the type to "positive".
  for (const Json& selection : list(at(character, {"qualities"}))) {
    const std::string_view id = text(member(&selection, "quality_id")).value_or("");
    const Json* quality = first_with_id(known, id);
    rows += three_cell_row(
        escape(text(member(quality, "name")).value_or(id)),
        text_or_dash(member(&selection, "notes")),
        escape(capitalize_first(text(member(quality, "type")).value_or("positive"))));
  }
  return table_section("Qualities", "<tr><th>Quality</th><th>Notes</th><th>Type</th></tr>",
                       rows.empty() ? kEmptyRow3 : rows);
}

std::string contacts(const Json& character) {
  std::string rows;
  // Every contact gives a row; loyalty and connection show 1 when they are missing, negative or
  // not integers.
  for (const Json& contact : list(at(character, {"contacts"}))) {
    rows +=
        three_cell_row(text_or_dash(member(&contact, "name")),
                       print_integer(unsigned_integer(member(&contact, "loyalty")).value_or(1)),
                       print_integer(unsigned_integer(member(&contact, "connection")).value_or(1)));
  }
  return table_section("Contacts", "<tr><th>Name</th><th>Loyalty</th><th>Connection</th></tr>",
                       rows.empty() ? kEmptyRow3 : rows);
}

}  // namespace

std::string edge_pip_row(std::uint8_t edge, std::uint8_t maximum) {
  std::string pips;
  // Positions run from 1 to maximum, so a maximum of 0 gives an empty string; edge 3 with maximum
  // 5 gives three filled pips, then two empty ones.
  for (unsigned position = 1; position <= maximum; ++position) {
    pips +=
        position <= edge ? R"(<div class="pip pip-filled"></div>)" : R"(<div class="pip"></div>)";
  }
  return pips;
}

std::string condition_monitor_boxes(std::uint64_t count) {
  std::string row = R"(<div class="cm-boxes">)";
  for (std::uint64_t box = 1; box <= count; ++box) {
    row += R"(<div class="cm-box"></div>)";
    // A marker follows every third box and counts up: a count of 10 puts -1, -2 and -3 after boxes
    // 3, 6 and 9 and none after box 10. A count of 0 leaves the container empty.
    if (box % 3 == 0) row += R"(<span class="cm-penalty">-)" + print_integer(box / 3) + "</span>";
  }
  row += "</div>";
  return row;
}

std::optional<std::string> first_gear_in_categories(
    const Json& character, const Json& catalogue, std::span<const std::string_view> category_ids) {
  for (const Json& gear : list(at(character, {"gear"}))) {
    const auto gear_id = text(member(&gear, "gear_id"));
    // Gear lines without a text gear_id, or whose id has no catalogue category, are skipped;
    // categories are compared by string value.
    if (!gear_id) continue;
    const auto category = gear_category_id(catalogue, *gear_id);
    if (!category ||
        std::find(category_ids.begin(), category_ids.end(), *category) == category_ids.end()) {
      continue;
    }
    if (const auto name = text(member(&gear, "name"))) return std::string(*name);
  }
  return std::nullopt;
}

// The sections appear on the page in this order, with qualities and contacts side by side in the
// two-col block. The page-break class makes the second page start on a new printed page.
std::string build_sheet_front_page(const Json& character, const Json& catalogue) {
  return listing({
      R"(<div class="page page-break">)",
      sheet_header(character),
      personal_data(character),
      attributes(character),
      edge(character, catalogue),
      derived_statistics(character),
      skills(character, catalogue),
      core_combat_info(character, catalogue),
      condition_monitor(character),
      R"(<div class="two-col">)",
      qualities(character, catalogue),
      contacts(character),
      "</div>",
      "</div>",
  });
}

}  // namespace mg::host::sheet
