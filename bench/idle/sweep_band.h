#pragma once
// The program's sweep band on its own: a page script that adds the band, with its rule and
// animation exactly as the program's stylesheet gives them, to any page. Laid over the bare
// window, it tells what the band's frames cost the web view by themselves.

#include <string>
#include <string_view>

#include "common/result.h"

namespace mg::bench {

// From the text of the program's stylesheet; fails when it has no band rule or animation.
Result<std::string> sweep_band_script(std::string_view stylesheet);

}  // namespace mg::bench
