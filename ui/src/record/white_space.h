#pragma once
// Blank text by Unicode's White_Space property, read from UTF-8 (an invalid byte is no space).

#include <string_view>

namespace mg::ui {

// True when the text is empty or every character in it is white space.
bool is_blank(std::string_view utf8);

}  // namespace mg::ui
