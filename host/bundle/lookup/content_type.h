#pragma once

#include <string_view>

namespace mg::host {

// The content type a served file gets from the extension of its path.
std::string_view content_type_for(std::string_view path);

}  // namespace mg::host
