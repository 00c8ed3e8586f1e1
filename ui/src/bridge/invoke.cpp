/*
 * Forwards the command, its arguments and the completion unchanged to the page's host call.
 */
#include "src/bridge/invoke.h"

#include "framework/page.h"

namespace mg::ui {

void invoke(const std::string& command, const nlohmann::json& args,
            std::function<void(Answer)> done) {
  page().invoke(command, args, std::move(done));
}

}  // namespace mg::ui
