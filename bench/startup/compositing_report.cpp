/*
 * Builds a one-line summary by asking once for the offered GL renderer and deriving the
 * compositing policy from it.
 */
#include "compositing_report.h"

#include "host/shell/gtk/compositing_policy.h"
#include "host/shell/gtk/gl_renderer.h"

namespace mg::bench {

std::string compositing_report() {
  const auto renderer = host::shell::offered_gl_renderer();
  // With no renderer offered, the line shows "none offered" in its place.
  return "compositing policy: " +
         std::string(host::shell::describe(host::shell::compositing_policy_for(renderer))) +
         " (GL renderer: " + renderer.value_or("none offered") + ")";
}

}  // namespace mg::bench
