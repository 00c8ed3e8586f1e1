/*
 * Maps a path to a content type by trying nine extensions in order, falling back to
 * application/octet-stream.
 */
#include "host/bundle/lookup/content_type.h"

#include <array>
#include <utility>

namespace mg::host {

std::string_view content_type_for(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> by_extension{{
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".css", "text/css"},
      {".wasm", "application/wasm"},
      {".json", "application/json"},
      {".png", "image/png"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".webp", "image/webp"},
  }};
  const std::size_t slash = path.rfind('/');
  // Only the last path segment is tested, so a dot in a directory name never matches.
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const auto& [extension, type] : by_extension) {
    // The name must be longer than the extension: "/x.js" gives text/javascript, but "/.js" falls
    // through to the fallback.
    if (name.size() > extension.size() && name.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

}  // namespace mg::host
