#pragma once
// The one way to the host: `invoke` hands a command name and its argument object to the host
// and gives the caller the command's JSON result, or the rejection's error text as a JSON
// string. It never fails itself; callers that care take any string answer for an error text.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace mg::ui {

using Answer = nlohmann::json;

void invoke(const std::string& command, const nlohmann::json& args,
            std::function<void(Answer)> done);

// Whether an answer is to be read as an error text.
inline bool is_error_text(const Answer& answer) { return answer.is_string(); }

}  // namespace mg::ui
