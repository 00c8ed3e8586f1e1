/*
 * Tests the build-side packer. fill_template substitutes named placeholders and refuses any
 * mismatch between template and values; integrity_of and content_digits_of give the page's
 * integrity values and the digits of hashed file names; brotli_compress output must decompress
 * through AssetProvider. plan_bundle reads its inputs from a temporary folder, names glue, module
 * and stylesheet after content digits, places data files under /assets/data and fills the page
 * template with the new paths and integrity values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "host/bundle/lookup/asset_provider.h"
#include "host/bundle/packer/bundle_plan.h"
#include "host/bundle/packer/compress.h"
#include "host/bundle/packer/digests.h"
#include "host/bundle/packer/page_template.h"

namespace mg::host {
namespace {

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

TEST(FillTemplateTest, ReplacesEveryPlaceholder) {
  // A placeholder that appears twice is replaced at each place.
  auto page = fill_template("<a href=\"{{x}}\">{{y}}{{x}}</a>", {{"x", "/p"}, {"y", "Y"}});
  ASSERT_TRUE(page.ok()) << page.error();
  EXPECT_EQ(*page, "<a href=\"/p\">Y/p</a>");
}

// Each case breaks one rule: a placeholder with no value, a value with no placeholder, and opening
// braces that never close.
TEST(FillTemplateTest, RefusesTemplatesThatDoNotMatchTheValues) {
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"unknown placeholder", "{{x}}{{z}}"},
      {"unused value", "no placeholder"},
      {"unclosed placeholder", "{{x"},
  };
  for (const auto& c : cases) EXPECT_FALSE(fill_template(c.text, {{"x", "1"}}).ok()) << c.name;
}

TEST(DigestsTest, IntegrityIsBase64OfSha384) {
  // SHA-384 of "abc" (FIPS 180-2 example), in Base64.
  EXPECT_EQ(integrity_of(bytes_of("abc")),
            "sha384-ywB1P0WjXou1oD1pmsZQBycsMqsO3tFjGotgWkP/W+2AhgcroefMI1i67KE0yCWn");
  EXPECT_EQ(integrity_of({}),
            "sha384-OLBgp1GsljhM2TJ+sbHjaiH9txEUvgdDTAzHv2P24donTt6/529l+9Ua0vFImLlb");
}

TEST(DigestsTest, ContentDigitsAreSixteenLowerCaseHexDigits) {
  // Sixteen hex digits are eight bytes; the expected text is the start of that SHA-256 digest.
  EXPECT_EQ(content_digits_of(bytes_of("abc")), "ba7816bf8f01cfea");  // SHA-256 of "abc"
}

TEST(CompressTest, RoundTripsThroughTheLookup) {
  std::string text(100000, 'x');
  // Every seventh byte becomes a letter cycling through the alphabet, e.g. index 7 gives 'h', so
  // the input is not a single run; the empty string covers zero length.
  for (std::size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('a' + i % 26);
  for (const std::string& original : {text, std::string()}) {
    auto packed = brotli_compress(bytes_of(original));
    ASSERT_TRUE(packed.ok()) << packed.error();
    const std::vector<EmbeddedAsset> table{{"/f.txt", *packed, original.size()}};
    const AssetProvider provider(table);
    auto found = provider.find("/f.txt");
    ASSERT_TRUE(found.ok() && found->has_value());
    EXPECT_EQ(std::string((*found)->bytes.begin(), (*found)->bytes.end()), original);
  }
}

class PlanBundleTest : public testing::Test {
 protected:
  void SetUp() override {
    // Seed and test name together give concurrent or repeated runs separate folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("mg-packer-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "data");
    write("glue.js", "export default function init() {}");
    // The explicit length keeps the NUL bytes, which a plain C string would cut off at the first
    // one.
    write("module.wasm", std::string("\0asm\1\0\0\0", 8));
    write("style.css", "body { margin: 0; }");
    write("index.html",
          "{{stylesheet}} {{stylesheet_integrity}} {{glue}} {{glue_integrity}} {{module}} "
          "{{module_integrity}}");
    write("data/gear.json", "[]");
    inputs_ = {dir_ / "glue.js",
               dir_ / "module.wasm",
               dir_ / "style.css",
               dir_ / "index.html",
               {dir_ / "data/gear.json"}};
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void write(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }

  const BundleFile& file_ending(const std::vector<BundleFile>& files, const std::string& end) {
    for (const BundleFile& file : files) {
      if (file.path.ends_with(end)) return file;
    }
    ADD_FAILURE() << "no file ending in " << end;
    return files.front();
  }

  std::filesystem::path dir_;
  BundleInputs inputs_;
};

TEST_F(PlanBundleTest, NamesTheBuiltFilesAfterTheirContent) {
  auto files = plan_bundle(inputs_);
  ASSERT_TRUE(files.ok()) << files.error();
  ASSERT_EQ(files->size(), 5u);
  const std::string glue = file_ending(*files, ".js").path;
  const std::string module = file_ending(*files, "_bg.wasm").path;
  const std::string stylesheet = file_ending(*files, ".css").path;
  EXPECT_TRUE(std::regex_match(glue, std::regex("/marrowgate_ui-[0-9a-f]{16}\\.js"))) << glue;
  // The module name is the glue name with its three-character .js suffix replaced by _bg.wasm, so
  // both carry the same digits.
  EXPECT_EQ(module, glue.substr(0, glue.size() - 3) + "_bg.wasm");
  EXPECT_TRUE(std::regex_match(stylesheet, std::regex("/styles-[0-9a-f]{16}\\.css"))) << stylesheet;
  EXPECT_EQ(file_ending(*files, "/assets/data/gear.json").bytes, bytes_of("[]"));

  const BundleFile& page = file_ending(*files, "/index.html");
  // Placeholders are filled in template order, each path followed by the integrity of that file's
  // bytes; the module's integrity comes from the planned wasm bytes.
  const std::string expected = stylesheet + " " + integrity_of(bytes_of("body { margin: 0; }")) +
                               " " + glue + " " +
                               integrity_of(bytes_of("export default function init() {}")) + " " +
                               module + " " + integrity_of(file_ending(*files, ".wasm").bytes);
  EXPECT_EQ(std::string(page.bytes.begin(), page.bytes.end()), expected);
}

// glue.js is not rewritten, so its new name can only come from the changed module bytes, whose
// digits it shares.
TEST_F(PlanBundleTest, AChangedFileChangesItsName) {
  auto before = plan_bundle(inputs_);
  write("module.wasm", std::string("\0asm\1\0\0\1", 8));
  write("style.css", "body { margin: 1px; }");
  auto after = plan_bundle(inputs_);
  ASSERT_TRUE(before.ok() && after.ok());
  EXPECT_NE(file_ending(*before, ".js").path, file_ending(*after, ".js").path);
  EXPECT_NE(file_ending(*before, ".css").path, file_ending(*after, ".css").path);
}

// A missing input and a data file name holding a double quote each make the whole plan fail.
TEST_F(PlanBundleTest, RefusesMissingFilesAndUnservableNames) {
  BundleInputs missing = inputs_;
  missing.module = dir_ / "absent.wasm";
  EXPECT_FALSE(plan_bundle(missing).ok());
  write("data/bad\"name.json", "{}");
  BundleInputs odd = inputs_;
  odd.data_files.push_back(dir_ / "data/bad\"name.json");
  EXPECT_FALSE(plan_bundle(odd).ok());
}

}  // namespace
}  // namespace mg::host
