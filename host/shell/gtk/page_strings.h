#pragma once
// Reads the string members of a message the page posted: whole, as UTF-8, with a NUL inside
// kept. A script string may hold unpaired surrogates, which have no UTF-8 form and which the
// plain conversion silently cuts off; such a string is told apart and given with each of them
// replaced by U+FFFD.

#include <jsc/jsc.h>

#include <optional>
#include <string>

namespace mg::host {

struct PageString {
  std::string text;         // the mended form when the string is not well-formed
  bool well_formed = true;  // no unpaired surrogate
};

class PageStrings {
 public:
  PageStrings() = default;
  ~PageStrings();
  PageStrings(const PageStrings&) = delete;
  PageStrings& operator=(const PageStrings&) = delete;

  // The member `name` of `message` when it is a string; nothing otherwise.
  std::optional<PageString> read(JSCValue* message, const char* name);

 private:
  JSCValue* call(JSCValue* function, JSCValue* argument);
  void adopt(JSCContext* context);

  // The messages' context and two functions compiled in it once.
  JSCContext* context_ = nullptr;
  JSCValue* is_well_formed_ = nullptr;
  JSCValue* to_well_formed_ = nullptr;
};

}  // namespace mg::host
