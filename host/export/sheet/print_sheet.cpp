/*
 * Assembles the complete HTML document: a head that embeds the style sheet and the print script,
 * the front page from build_sheet_front_page, and a second page of gear, augmentations, spells and
 * knowledge skills built here. Each second-page section reads the character tolerantly and falls
 * back to defaults, and every text from the inputs passes through escape or text_or_dash. All
 * blocks are joined by listing, so the result is a single string of line-feed-separated blocks.
 */
#include "host/export/sheet/print_sheet.h"

#include "host/export/sheet/front_page.h"
#include "host/export/sheet/sheet_common.h"
#include "host/export/sheet/sheet_text.h"
#include "host/export/sheet/style_sheet.h"
#include "host/export/tolerant_read.h"

namespace mg::host::sheet {

namespace {

using namespace tolerant;

std::string gear(const Json& character) {
  std::string rows;
  // Every gear line gives a row: quantity defaults to 1 and unit cost to 0, and the unit cost may
  // be negative. The Cost column prints the unit cost, not unit cost times quantity, followed by a
  // currency sign.
  for (const Json& line : list(at(character, {"gear"}))) {
    rows += "<tr><td>" + text_or_dash(member(&line, "name")) + "</td><td>" +
            print_integer(unsigned_integer(member(&line, "quantity")).value_or(1)) + "</td><td>" +
            print_integer(signed_integer(member(&line, "unit_cost")).value_or(0)) +
            "\u00a5</td></tr>";
  }
  return table_section("Gear", "<tr><th>Item</th><th>Qty</th><th>Cost</th></tr>",
                       rows.empty() ? kEmptyRow3 : rows);
}

std::string augmentations(const Json& character, const Json& catalogue) {
  std::string rows;
  for (const Json& line : list(at(character, {"gear"}))) {
    const auto found = find_catalogue_gear(catalogue, text(member(&line, "gear_id")).value_or(""));
    // Only lines whose catalogue category id is exactly "cyberware" are listed; a category without
    // a text id compares unequal and is skipped.
    if (!found || text(member(found->category, "id")) != "cyberware") continue;
    // The essence cost may be any JSON number and defaults to 0; it prints in shortest fixed form,
    // so 0.2 shows as 0.2.
    rows += "<tr><td>" + text_or_dash(member(&line, "name")) + "</td><td>" +
            print_number(number(member(found->item, "essence_cost")).value_or(0)) + "</td></tr>";
  }
  return table_section("Augmentations", "<tr><th>Item</th><th>Essence Cost</th></tr>",
                       rows.empty() ? kEmptyRow2 : rows);
}

// The section is left for writing spells by hand; characters without spells get none.
std::string spells(const Json& character) {
  const std::string_view magic_type =
      text(at(character, {"priorities", "magic_type"})).value_or("Mundane");
  // A missing or non-text magic type counts as Mundane. Only the exact, case-sensitive strings
  // "Mundane" and "Technomancer" leave the section out.
  if (magic_type == "Mundane" || magic_type == "Technomancer") return {};
  return table_section("Spells / Complex Forms",
                       "<tr><th>Name</th><th>Type</th><th>Drain</th></tr>",
                       R"(<tr><td colspan="3">)" + std::string(kPlaceholderDash) + "</td></tr>");
}

std::string knowledge(const Json& character) {
  std::string rows;
  for (const Json& skill : list(at(character, {"knowledge_skills"}))) {
    // Only the literal true shows "Native" in place of the rank; the rank otherwise defaults to 0
    // and the category to "Knowledge".
    const std::string rank =
        flag(member(&skill, "is_native_language"))
            ? std::string("Native")
            : print_integer(unsigned_integer(member(&skill, "rank")).value_or(0));
    rows += "<tr><td>" + text_or_dash(member(&skill, "name")) + "</td><td>" +
            escape(text(member(&skill, "category")).value_or("Knowledge")) + "</td><td>" + rank +
            "</td></tr>";
  }
  return table_section("Knowledge &amp; Language Skills",
                       "<tr><th>Name</th><th>Category</th><th>Rank</th></tr>",
                       rows.empty() ? kEmptyRow3 : rows);
}

// This page has no page-break class, since it ends the document.
std::string second_page(const Json& character, const Json& catalogue) {
  return listing({
      R"(<div class="page">)",
      sheet_header(character),
      gear(character),
      augmentations(character, catalogue),
      spells(character),
      knowledge(character),
      "</div>",
  });
}

}  // namespace

std::string build_print_sheet(const Json& character, const Json& catalogue) {
  return listing({
      "<!DOCTYPE html>",
      R"(<html lang="en">)",
      "<head>",
      R"(<meta charset="UTF-8">)",
      "<title>Character Sheet</title>",
      "<style>",
      kStyleSheet,
      "</style>",
      kPrintScript,
      "</head>",
      "<body>",
      build_sheet_front_page(character, catalogue),
      second_page(character, catalogue),
      "</body>",
      "</html>",
  });
}

}  // namespace mg::host::sheet
