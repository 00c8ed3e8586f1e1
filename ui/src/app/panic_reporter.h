#pragma once
// The panic reporter of the page: a panic's own text, "\n\nStack:\n\n", the script call stack and
// "\n\n", as one message on the console's error stream.

#include <string>

#include "framework/page.h"

namespace mg::ui {

std::string panic_report(const std::string& panic_text, const std::string& stack);

// Installs the reporter on `facilities`; later calls change nothing.
void install_panic_reporter(Page& facilities);

}  // namespace mg::ui
