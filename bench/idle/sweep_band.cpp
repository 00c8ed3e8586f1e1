/*
 * Builds a page script that copies the `.crt-sweep` rule and the `crt-sweep` keyframes out of the
 * stylesheet text and adds them, with a band element, to the page. block finds each piece by its
 * head and matches braces to its end; the script fails on the first piece missing or unclosed.
 */
#include "sweep_band.h"

#include <nlohmann/json.hpp>

namespace mg::bench {
namespace {

// The block that begins with `head` (a selector or at-rule and its opening brace), through the
// brace that closes it.
Result<std::string_view> block(std::string_view css, std::string_view head) {
  const std::size_t start = css.find(head);
  if (start == std::string_view::npos)
    return Error{"the stylesheet has no `" + std::string(head) + "`"};
  int depth = 0;
  // The scan starts on the head's own opening brace, so depth is 1 after it and the block ends at
  // the brace that brings it back to 0.
  for (std::size_t at = start + head.size() - 1; at < css.size(); ++at) {
    if (css[at] == '{') ++depth;
    if (css[at] == '}' && --depth == 0) return css.substr(start, at + 1 - start);
  }
  return Error{"the stylesheet's `" + std::string(head) + "` is not closed"};
}

}  // namespace

Result<std::string> sweep_band_script(std::string_view stylesheet) {
  // The leading newline matches the rule only where its selector begins a line.
  auto rule = block(stylesheet, "\n.crt-sweep {");
  if (!rule) return std::move(rule).take_error();
  auto animation = block(stylesheet, "@keyframes crt-sweep {");
  if (!animation) return std::move(animation).take_error();
  // Dumping the text as a JSON string escapes its quotes and newlines, so it can stand as a
  // JavaScript string literal in the script.
  const nlohmann::json css = std::string(*rule) + "\n" + std::string(*animation);
  return "(() => { const style = document.createElement('style'); style.textContent = " +
         css.dump() +
         "; document.head.append(style); const band = document.createElement('div');"
         " band.className = 'crt-sweep'; document.body.append(band); return true; })()";
}

}  // namespace mg::bench
