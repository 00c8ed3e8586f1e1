/*
 * Checks the shape of the compiled identifier, and that the application context builds from an
 * empty asset list with a 4096-byte icon and one window.
 */
#include "host/start/config.h"

#include <gtest/gtest.h>

#include <regex>

namespace mg::host {
namespace {

TEST(ConfigTest, HoldsAReverseDomainIdentifier) {
  const AppConfig config = compiled_config();
  // At least three dot-separated parts of lowercase letters, digits and dashes, the last one
  // marrowgate, as in org.example.marrowgate.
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
