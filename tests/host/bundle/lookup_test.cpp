/*
 * Tests the embedded-asset lookup. A table of Brotli-compressed entries, each with its path and
 * decompressed size, is handed to AssetProvider. Its find answers a Result holding an optional
 * asset: an exact hit gives the decompressed bytes and a content type, a miss gives ok with no
 * value, and an entry that fails to decompress or has the wrong size gives an error. Decompressed
 * copies are kept, shared across threads and carried through a move, also after
 * decompress_in_background. content_type_for is checked on its own against extensions.
 */
#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "host/bundle/lookup/asset_provider.h"
#include "host/bundle/lookup/content_type.h"

namespace mg::host {
namespace {

std::vector<std::uint8_t> compressed(const std::string& text) {
  // Capacity is Brotli's worst-case bound plus headroom; size is in-out, the capacity on entry and
  // the written length on return, so the resize trims the unused tail.
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(text.size()) + 16);
  std::size_t size = out.size();
  EXPECT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                                    reinterpret_cast<const std::uint8_t*>(text.data()), &size,
                                    out.data()));
  out.resize(size);
  return out;
}

std::string text_of(const ServedAsset& asset) {
  return std::string(asset.bytes.begin(), asset.bytes.end());
}

// Members initialize in declaration order, so both compressed buffers exist before table_ names
// them, and table_ exists before provider_ is built from it.
class AssetProviderTest : public testing::Test {
 protected:
  const std::string page_ = "<!DOCTYPE html><html></html>";
  const std::vector<std::uint8_t> page_bytes_ = compressed(page_);
  const std::vector<std::uint8_t> empty_bytes_ = compressed("");
  // The third field is the decompressed length; a mismatch with the real length is reported as an
  // error, as the wrong-size case below shows.
  const std::vector<EmbeddedAsset> table_{
      {"/index.html", page_bytes_, page_.size()},
      {"/assets/data/empty.json", empty_bytes_, 0},
  };
  const AssetProvider provider_{table_};
};

TEST_F(AssetProviderTest, AnswersTheDecompressedFileWithItsContentType) {
  auto found = provider_.find("/index.html");
  ASSERT_TRUE(found.ok()) << found.error();
  ASSERT_TRUE(found->has_value());
  EXPECT_EQ(text_of(**found), page_);
  EXPECT_EQ((*found)->content_type, "text/html");
}

TEST_F(AssetProviderTest, AnswersAnEmptyFile) {
  auto found = provider_.find("/assets/data/empty.json");
  ASSERT_TRUE(found.ok()) << found.error();
  ASSERT_TRUE(found->has_value());
  EXPECT_TRUE((*found)->bytes.empty());
}

// Matching is byte-exact: no slash added, no case folding, no query stripped, no slashes, dots or
// parent steps collapsed. Each miss is still ok and only lacks a value.
TEST_F(AssetProviderTest, FindsOnlyTheExactPath) {
  for (const char* path :
       {"index.html", "/index.html/", "/INDEX.html", "//index.html", "/./index.html",
        "/index.html?x=1", "/index.htm", "/", "", "/assets/data/../../index.html", "/etc/passwd"}) {
    auto found = provider_.find(path);
    ASSERT_TRUE(found.ok()) << path;
    EXPECT_FALSE(found->has_value()) << path;
  }
}

TEST_F(AssetProviderTest, DecompressesEachFileOnceAndKeepsIt) {
  for (const char* path : {"/index.html", "/assets/data/empty.json"}) {
    auto first = provider_.find(path);
    auto again = provider_.find(path);
    ASSERT_TRUE(first.ok() && first->has_value() && again.ok() && again->has_value()) << path;
    // Equal data pointers show the second find returned the kept buffer instead of decompressing
    // again.
    EXPECT_EQ((*first)->bytes.data(), (*again)->bytes.data()) << path;
    EXPECT_EQ((*first)->bytes.size(), (*again)->bytes.size()) << path;
  }
}

TEST_F(AssetProviderTest, ThreadsAskingAtOnceShareOneCopy) {
  provider_.decompress_in_background();
  std::vector<const std::uint8_t*> seen(8);
  {
    // Each jthread joins when this vector leaves the block, so every slot of seen is written
    // before the checks.
    std::vector<std::jthread> askers;
    for (auto& address : seen) {
      askers.emplace_back([&] {
        auto found = provider_.find("/index.html");
        address = found.ok() && found->has_value() ? (*found)->bytes.data() : nullptr;
      });
    }
  }
  ASSERT_NE(seen.front(), nullptr);
  for (const auto* address : seen) EXPECT_EQ(address, seen.front());
  EXPECT_EQ(text_of(**provider_.find("/index.html")), page_);
}

TEST_F(AssetProviderTest, KeepsItsFilesWhenMoved) {
  AssetProvider moved(table_);
  moved.decompress_in_background();
  const AssetProvider kept(std::move(moved));
  auto found = kept.find("/index.html");
  ASSERT_TRUE(found.ok() && found->has_value());
  EXPECT_EQ(text_of(**found), page_);
}

TEST_F(AssetProviderTest, ReportsAnEntryThatDoesNotDecompress) {
  const std::vector<std::uint8_t> garbage{0xff, 0xff, 0xff, 0xff};
  const std::vector<EmbeddedAsset> broken{{"/a.js", garbage, 10}};
  const AssetProvider broken_provider(broken);
  broken_provider.decompress_in_background();
  for (int ask = 0; ask < 2; ++ask) EXPECT_FALSE(broken_provider.find("/a.js").ok()) << ask;
  // Valid data declared one byte longer than it decompresses must also fail.
  const std::vector<EmbeddedAsset> wrong_size{{"/index.html", page_bytes_, page_.size() + 1}};
  EXPECT_FALSE(AssetProvider(wrong_size).find("/index.html").ok());
}

// Only the last extension of the final path segment counts: a name that is only an extension, an
// unknown outer extension such as .gz, or an extension on a folder all give
// application/octet-stream.
TEST(ContentTypeTest, FollowsTheExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "text/html"},
      {"/marrowgate_ui-0123456789abcdef.js", "text/javascript"},
      {"/styles-0123456789abcdef.css", "text/css"},
      {"/marrowgate_ui-0123456789abcdef_bg.wasm", "application/wasm"},
      {"/assets/data/gear.json", "application/json"},
      {"/icon.png", "image/png"},
      {"/logo.svg", "image/svg+xml"},
      {"/README", "application/octet-stream"},
      {"/.js", "application/octet-stream"},
      {"/archive.js.gz", "application/octet-stream"},
      {"/folder.css/file", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(content_type_for(path), type) << path;
}

}  // namespace
}  // namespace mg::host
