#pragma once
// A command answered with the host's error text: the console line the page has always written
// ("{command} failed: {text}"), and the text handed back to be told on the screen as well.

#include <string>

#include "framework/page.h"
#include "src/host_invoke/invoke.h"

namespace mg::ui {

inline std::string logged_failure(const std::string& command, const Answer& error_text) {
  std::string text = error_text.get<std::string>();
  page().console_warn(command + " failed: " + text);
  return text;
}

}  // namespace mg::ui
