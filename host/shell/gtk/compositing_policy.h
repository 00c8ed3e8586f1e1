#pragma once
// Whether the web view composites, chosen from the GL renderer the machine offers. With a
// software rasteriser, compositing costs several cores and a backing store for the whole scrolled
// card list, so the page is painted directly; with a hardware driver the web view's default
// (compositing) moves the sweep band almost for free.

#include <optional>
#include <string_view>

namespace mg::host::shell {

enum class CompositingPolicy { kPaintDirectly, kWebViewDefault };

// For the renderer's name as GL gives it (`GL_RENDERER`); no renderer at all is painted directly.
CompositingPolicy compositing_policy_for(std::optional<std::string_view> renderer);

// "painting without compositing" or "the web view's default (compositing)".
std::string_view describe(CompositingPolicy policy);

}  // namespace mg::host::shell
