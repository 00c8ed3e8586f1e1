/*
 * Chooses painting without compositing when the GL renderer name is absent, empty or contains a
 * software rasteriser's name in any letter case, and the web view's default otherwise; describe
 * gives each choice a phrase for messages.
 */
#include "host/shell/gtk/compositing_policy.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace mg::host::shell {
namespace {

// Mesa's software rasterisers, and the Vulkan one that GL-over-Vulkan can sit on.
constexpr std::array<std::string_view, 5> kSoftware = {"llvmpipe", "softpipe", "swrast",
                                                       "software rasterizer", "lavapipe"};

std::string lower_case(std::string_view text) {
  std::string lowered(text);
  // Each byte goes through unsigned char, since std::tolower on a negative char is undefined.
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

}  // namespace

CompositingPolicy compositing_policy_for(std::optional<std::string_view> renderer) {
  if (!renderer.has_value() || renderer->empty()) return CompositingPolicy::kPaintDirectly;
  const std::string name = lower_case(*renderer);
  // A substring match, so a renderer name that carries extra text around "llvmpipe" still counts
  // as software.
  const bool software = std::any_of(kSoftware.begin(), kSoftware.end(), [&](std::string_view s) {
    return name.find(s) != std::string::npos;
  });
  return software ? CompositingPolicy::kPaintDirectly : CompositingPolicy::kWebViewDefault;
}

std::string_view describe(CompositingPolicy policy) {
  return policy == CompositingPolicy::kPaintDirectly ? "painting without compositing"
                                                     : "the web view's default (compositing)";
}

}  // namespace mg::host::shell
