#pragma once
// A command the host refused: the console line the page has always written
// ("{command} failed: {text}"), and the host's text handed back to be told on the screen as well.

#include <string>

#include "framework/page.h"
#include "src/bridge/invoke.h"

namespace mg::ui {

inline std::string logged_failure(const std::string& command, const Answer& refused) {
  const std::string& text = refused.error();
  page().console_warn(command + " failed: " + text);
  return text;
}

}  // namespace mg::ui
