#include "host/start/config.h"

#include <gtest/gtest.h>

#include <regex>

namespace mg::host {
namespace {

TEST(ConfigTest, DeclaresTheOneWindowMain) {
  const AppConfig config = compiled_config();
  ASSERT_EQ(config.windows.size(), 1u);
  const shell::WindowOptions& main = config.windows[0];
  EXPECT_EQ(main.label, "main");
  EXPECT_EQ(main.title, "marrowgate");
  EXPECT_EQ(main.start_page, "index.html");
  EXPECT_EQ(main.width, 1280.0);
  EXPECT_EQ(main.height, 800.0);
  EXPECT_EQ(main.min_width, 1024.0);
  EXPECT_EQ(main.min_height, 600.0);
  EXPECT_TRUE(main.resizable && main.closable && main.decorations && main.visible && main.focus);
  EXPECT_FALSE(main.maximized || main.fullscreen || main.always_on_top || main.skip_taskbar ||
               main.centered);
}

TEST(ConfigTest, HoldsAReverseDomainIdentifier) {
  const AppConfig config = compiled_config();
  EXPECT_TRUE(std::regex_match(std::string(config.identifier),
                               std::regex("[a-z0-9-]+(\\.[a-z0-9-]+)+\\.marrowgate")))
      << config.identifier;
}

TEST(AppContextTest, HoldsTheConfigurationTheAssetsAndTheIcon) {
  const std::vector<EmbeddedAsset> no_assets;
  auto context = build_app_context(no_assets);
  ASSERT_TRUE(context.ok()) << context.error();
  EXPECT_EQ(context->icon.pixels.size(), 4096u);
  EXPECT_EQ(context->assets.table().size(), 0u);
  EXPECT_EQ(context->config.windows.size(), 1u);
}

}  // namespace
}  // namespace mg::host
