/*
 * Copies the template to the output in one left-to-right pass, replacing each {{name}} with its
 * value and recording the names it meets, so that unused values can be reported after the pass.
 */
#include "host/bundle/packer/page_template.h"

#include <set>

namespace mg::host {

Result<std::string> fill_template(std::string_view text,
                                  const std::map<std::string, std::string>& values) {
  std::string out;
  std::set<std::string> used;
  std::size_t at = 0;
  while (true) {
    const std::size_t open = text.find("{{", at);
    // With no further placeholder, open is npos and substr takes the rest of the text before the
    // loop ends.
    out.append(text.substr(at, open - at));
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find("}}", open + 2);
    if (close == std::string_view::npos) return Error{"unclosed placeholder in page template"};
    // Names are taken verbatim: "{{ glue }}" looks up " glue " and fails.
    const std::string name(text.substr(open + 2, close - open - 2));
    const auto value = values.find(name);
    if (value == values.end()) return Error{"page template names unknown value " + name};
    out += value->second;
    used.insert(name);
    // Values go to the output while scanning continues in the template, so braces inside a value
    // are never expanded.
    at = close + 2;
  }
  for (const auto& [name, value] : values) {
    if (!used.contains(name)) return Error{"page template does not use " + name};
  }
  return out;
}

}  // namespace mg::host
