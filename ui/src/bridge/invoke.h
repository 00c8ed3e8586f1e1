#pragma once
// The one way to the host: `invoke` hands a command name and its argument object to the host
// and gives the caller what the host gave: the command's JSON result, or its refusal with the
// host's error text. A result may itself be a text (the Foundry export's path, a stored document
// that is a JSON string): only a refusal is a failure. It never fails itself.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "framework/page.h"

namespace mg::ui {

using Answer = HostAnswer;

inline void invoke(const std::string& command, const nlohmann::json& args,
                   std::function<void(Answer)> done) {
  page().invoke(command, args, std::move(done));
}

}  // namespace mg::ui
