#pragma once

#include <map>
#include <string>
#include <string_view>

#include "common/result.h"

namespace mg::host {

// Fills a page template: every "{{name}}" becomes the value of `name`. A placeholder without a
// value and a value that no placeholder uses are both errors, so a template and the packer cannot
// silently drift apart.
Result<std::string> fill_template(std::string_view text,
                                  const std::map<std::string, std::string>& values);

}  // namespace mg::host
