/*
 * Sets the option in the host's environment unless it is already set, and removes it from launch
 * contexts only when the host set it.
 */
#include "host/shell/gtk/web_process_tuning.h"

namespace mg::host {
namespace {

constexpr const char* kOptimisingTier = "JSC_useOMGJIT";
bool g_tuned = false;  // the host set the option itself

}  // namespace

void tune_web_processes() {
  if (g_tuned || g_getenv(kOptimisingTier) != nullptr) return;
  g_setenv(kOptimisingTier, "0", FALSE);
  g_tuned = true;
}

void leave_out_tuning(GAppLaunchContext* context) {
  if (g_tuned) g_app_launch_context_unsetenv(context, kOptimisingTier);
}

}  // namespace mg::host
