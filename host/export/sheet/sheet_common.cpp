/*
 * Catalogue lookups and markup pieces that both sheet pages use. find_catalogue_gear is the one
 * search behind gear_category_id and the augmentations list. It returns pointers into the
 * catalogue, so its results stay valid only while that JSON lives unchanged.
 */
#include "host/export/sheet/sheet_common.h"

#include "host/export/sheet/sheet_text.h"
#include "host/export/tolerant_read.h"

namespace mg::host::sheet {

using namespace tolerant;

std::optional<CatalogueGear> find_catalogue_gear(const Json& catalogue, std::string_view gear_id) {
  // Categories are searched in list order, and the first one listing the id wins even when a later
  // category lists it too; a category whose gear member is not an array yields no match.
  for (const Json& category : list(at(catalogue, {"gear", "categories"}))) {
    if (const Json* item = first_with_id(member(&category, "gear"), gear_id)) {
      return CatalogueGear{&category, item};
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> gear_category_id(const Json& catalogue, std::string_view gear_id) {
  const auto found = find_catalogue_gear(catalogue, gear_id);
  if (!found) return std::nullopt;
  return text(member(found->category, "id"));
}

std::string text_or_dash(const Json* value) {
  const auto found = text(value);
  return found ? escape(*found) : std::string(kPlaceholderDash);
}

std::string table_section(std::string_view title, std::string_view headings,
                          std::string_view rows) {
  // The title and heading row go in unescaped; callers pass fixed text.
  return listing({
      R"(<div class="section">)",
      "<h2>" + std::string(title) + "</h2>",
      "<table>",
      headings,
      rows,
      "</table>",
      "</div>",
  });
}

std::string sheet_header(const Json& character) {
  // A missing name leaves the header field empty, unlike Personal Data, which shows the dash.
  const std::string name = escape(text(at(character, {"meta", "name"})).value_or(""));
  return listing({
      "<h1>DUSKFALL</h1>",
      R"(<div class="header-row">)",
      R"(  <div class="header-field"><span class="header-label">Character</span><span>)" + name +
          "</span></div>",
      R"(  <div class="header-field"><span class="header-label">Player</span><span></span></div>)",
      R"(  <div class="header-field"><span class="header-label">Notes</span><span></span></div>)",
      "</div>",
  });
}

}  // namespace mg::host::sheet
