#pragma once
// Reads the string members of a message the page posted into PageText (host/shell/shell.h). The
// plain conversion silently cuts a string off at an unpaired surrogate; two functions compiled in
// the page's context tell such a string apart and mend it.

#include <jsc/jsc.h>

#include <optional>
#include <string>

#include "host/shell/shell.h"

namespace mg::host::shell {

class PageStrings {
 public:
  PageStrings() = default;
  ~PageStrings();
  PageStrings(const PageStrings&) = delete;
  PageStrings& operator=(const PageStrings&) = delete;

  // The member `name` of `message` when it is a string; nothing otherwise.
  std::optional<PageText> read(JSCValue* message, const char* name);

 private:
  JSCValue* call(JSCValue* function, JSCValue* argument);
  void adopt(JSCContext* context);

  // The messages' context and two functions compiled in it once.
  JSCContext* context_ = nullptr;
  JSCValue* is_well_formed_ = nullptr;
  JSCValue* to_well_formed_ = nullptr;
};

}  // namespace mg::host::shell
