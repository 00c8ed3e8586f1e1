// The bundle compiled into the program, checked against the files it was built from.
#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "host/bundle/embedded_asset.h"
#include "host/bundle/lookup/asset_provider.h"

namespace mg::host {
namespace {

// Reads the whole file as bytes. A file that cannot be opened records a failure and gives an empty
// vector.
std::vector<std::uint8_t> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Computed here with GLib independently of the packer's own code path.
std::string sha384_base64(const std::vector<std::uint8_t>& bytes) {
  // SHA-384 yields 48 bytes, the size of digest. The base64 of the raw digest is the form an
  // integrity value carries after "sha384-".
  GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA384);
  g_checksum_update(checksum, bytes.data(), static_cast<gssize>(bytes.size()));
  guint8 digest[48];
  gsize length = sizeof digest;
  g_checksum_get_digest(checksum, digest, &length);
  g_checksum_free(checksum);
  gchar* text = g_base64_encode(digest, length);
  std::string result(text);
  g_free(text);
  return result;
}

// One provider is shared by every call. A failed or empty lookup counts as a failed expectation
// and returns no bytes, so callers compare against an empty vector.
std::vector<std::uint8_t> served(const std::string& path) {
  static const AssetProvider provider(embedded_assets());
  auto found = provider.find(path);
  EXPECT_TRUE(found.ok() && found->has_value()) << path;
  if (!found.ok() || !found->has_value()) return {};
  return {(*found)->bytes.begin(), (*found)->bytes.end()};
}

// The source file each served path was built from.
std::filesystem::path source_of(const std::string& path) {
  if (path == "/index.html") return MG_BUNDLE_PAGE;
  if (path.ends_with("_bg.wasm")) return MG_UI_MODULE;
  if (path.ends_with(".js")) return MG_UI_GLUE;
  if (path.ends_with(".css")) return MG_UI_STYLESHEET;
  // 13 is the length of "/assets/data/", so the remainder is the file name inside the data
  // directory.
  if (path.starts_with("/assets/data/"))
    return std::filesystem::path(MG_UI_DATA_DIR) / path.substr(13);
  // An empty path marks an entry with no known source.
  return {};
}

std::string page() {
  const auto bytes = served("/index.html");
  return {bytes.begin(), bytes.end()};
}

// Each entry must have a source and must serve exactly that source's bytes, so the provider has to
// undo whatever packing the bundle uses.
TEST(EmbeddedBundleTest, EveryEntryDecompressesToItsSourceBytes) {
  for (const EmbeddedAsset& asset : embedded_assets()) {
    const std::filesystem::path source = source_of(std::string(asset.path));
    ASSERT_FALSE(source.empty()) << "unexpected entry " << asset.path;
    EXPECT_EQ(served(std::string(asset.path)), read_file(source)) << asset.path;
  }
}

// Hashed files are counted by their ending, so the digits in their names do not matter. The
// multisets catch an extra or duplicated entry as well as a missing one.
TEST(EmbeddedBundleTest, HoldsThePageItsThreeFilesAndEveryDataFile) {
  std::multiset<std::string> expected{"/index.html", ".js", "_bg.wasm", ".css"};
  for (const auto& entry : std::filesystem::directory_iterator(MG_UI_DATA_DIR)) {
    if (entry.path().extension() == ".json") {
      expected.insert("/assets/data/" + entry.path().filename().string());
    }
  }
  std::multiset<std::string> found;
  for (const EmbeddedAsset& asset : embedded_assets()) {
    const std::string path(asset.path);
    if (path.ends_with("_bg.wasm"))
      found.insert("_bg.wasm");
    else if (path.ends_with(".js"))
      found.insert(".js");
    else if (path.ends_with(".css"))
      found.insert(".css");
    else
      found.insert(path);
  }
  EXPECT_EQ(found, expected);
}

// The glue and the module must share one 16-digit hash, and all three linked paths must be served.
TEST(EmbeddedBundleTest, NamesFollowTheContentHashPattern) {
  const std::string text = page();
  std::smatch glue, module, stylesheet;
  ASSERT_TRUE(
      std::regex_search(text, glue, std::regex("href=\"(/marrowgate_ui-([0-9a-f]{16})\\.js)\"")));
  ASSERT_TRUE(std::regex_search(text, module,
                                std::regex("href=\"(/marrowgate_ui-([0-9a-f]{16})_bg\\.wasm)\"")));
  ASSERT_TRUE(
      std::regex_search(text, stylesheet, std::regex("href=\"(/styles-[0-9a-f]{16}\\.css)\"")));
  EXPECT_EQ(glue[2], module[2]) << "the glue and the module share their digits";
  for (const std::string path : {glue[1].str(), module[1].str(), stylesheet[1].str()}) {
    EXPECT_FALSE(served(path).empty()) << path;
  }
}

// Each link with an integrity attribute must carry the SHA-384 of the bytes served for its href,
// and exactly three links must match.
TEST(EmbeddedBundleTest, IntegrityValuesAreTheSha384OfTheServedBytes) {
  const std::string text = page();
  const std::regex link(
      "<link rel=\"([a-z]+)\" href=\"([^\"]+)\"[^>]* integrity=\"sha384-([^\"]+)\"");
  int links = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator();
       ++it) {
    const std::string path = (*it)[2];
    EXPECT_EQ((*it)[3].str(), sha384_base64(served(path))) << path;
    ++links;
  }
  EXPECT_EQ(links, 3);
}

TEST(EmbeddedBundleTest, PageCarriesNoContentSecurityPolicy) {
  EXPECT_EQ(page().find("Content-Security-Policy"), std::string::npos);
}

TEST(EmbeddedBundleTest, ServesContentTypesByExtension) {
  const AssetProvider provider(embedded_assets());
  const std::map<std::string, std::string> by_ending{{".html", "text/html"},
                                                     {".js", "text/javascript"},
                                                     {".css", "text/css"},
                                                     {".wasm", "application/wasm"},
                                                     {".json", "application/json"}};
  for (const EmbeddedAsset& asset : embedded_assets()) {
    auto found = provider.find(asset.path);
    ASSERT_TRUE(found.ok() && found->has_value()) << asset.path;
    const std::string path(asset.path);
    // Takes the ending from the last dot. by_ending.at throws for an ending it does not know,
    // which fails the test.
    const std::string ending = path.substr(path.rfind('.'));
    EXPECT_EQ((*found)->content_type, by_ending.at(ending)) << path;
  }
}

// Lookups are exact: the root, a bare directory or a path without its leading slash finds nothing.
// A miss is an ok result holding no value, not an error.
TEST(EmbeddedBundleTest, UnknownPathsAreNotFound) {
  const AssetProvider provider(embedded_assets());
  for (const char* path :
       {"/", "/missing.js", "index.html", "/assets/data/", "/assets/data/x.json"}) {
    auto found = provider.find(path);
    ASSERT_TRUE(found.ok()) << path;
    EXPECT_FALSE(found->has_value()) << path;
  }
}

}  // namespace
}  // namespace mg::host
