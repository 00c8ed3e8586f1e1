#pragma once
// The message boxes behind the page's alert and confirm. Used on the main thread only; neither
// call waits for the user.

#include <functional>
#include <string>

namespace mg::host {

class PageDialogs {
 public:
  virtual ~PageDialogs() = default;
  // Shows the text with one button to close it.
  virtual void show_message(const std::string& text) = 0;
  // Shows the text with a yes and a no button; `answer` receives the choice once, and no when
  // the box is closed otherwise.
  virtual void ask_yes_no(const std::string& text, std::function<void(bool)> answer) = 0;
};

}  // namespace mg::host
