#pragma once

#include <webkit2/webkit2.h>

#include "host/shell/shell.h"

namespace mg::host::shell {

// The reply to one page message. The answer, and the release of WebKit's objects, always happen
// on the main loop, whichever thread answers; a reply dropped unanswered rejects the page's call.
class ScriptReply final : public Reply {
 public:
  ScriptReply(WebKitScriptMessageReply* reply, JSCValue* message);
  ~ScriptReply() override;
  ScriptReply(const ScriptReply&) = delete;
  ScriptReply& operator=(const ScriptReply&) = delete;

  void resolve(std::string json_text) override;
  void reject(std::string message) override;

 private:
  struct Pending;
  Pending* pending_;  // handed to the main loop by the first answer or by the destructor
};

}  // namespace mg::host::shell
