/*
 * Checks compositing_policy_for, which maps the renderer name reported by the graphics stack to a
 * policy. Software rasterisers get kPaintDirectly, whether named directly, behind a translation
 * layer or in capitals. So do a missing or empty name. Hardware and virtualised hardware renderers
 * keep kWebViewDefault.
 */
#include "host/shell/gtk/compositing_policy.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace mg::host::shell {
namespace {

TEST(CompositingPolicyTest, SoftwareRasterisersPaintDirectlyHardwareKeepsTheDefault) {
  constexpr auto kDirect = CompositingPolicy::kPaintDirectly;
  constexpr auto kDefault = CompositingPolicy::kWebViewDefault;
  const struct {
    std::optional<std::string_view> renderer;
    CompositingPolicy expected;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", kDirect},
      {"softpipe", kDirect},
      {"swrast", kDirect},
      {"Software Rasterizer", kDirect},
      {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", kDirect},
      {"LLVMPIPE (LLVM 17.0.0, 128 bits)", kDirect},
      {std::nullopt, kDirect},
      {"", kDirect},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", kDefault},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", kDefault},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", kDefault},
      {"virgl (Intel(R) UHD Graphics 630)", kDefault},
      {"Mali-G52 (Panfrost)", kDefault},
  };
  for (const auto& c : cases) {
    // The streamed text names the failing renderer, and a missing one prints as "no renderer".
    EXPECT_EQ(compositing_policy_for(c.renderer), c.expected)
        << (c.renderer ? *c.renderer : "no renderer");
  }
}

}  // namespace
}  // namespace mg::host::shell
