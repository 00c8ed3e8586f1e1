/*
 * Builds the list of files the bundle serves. The four fixed inputs are read first. The glue,
 * module and stylesheet get request paths from digests of their bytes, and the page template is
 * filled with those paths and their integrity values. Each data file is then checked for a
 * servable name and added under /assets/data/. Any unreadable file, template mismatch or bad data
 * name ends the plan with an error and no files.
 */
#include "host/bundle/packer/bundle_plan.h"

#include <fstream>
#include <iterator>
#include <map>

#include "host/bundle/packer/digests.h"
#include "host/bundle/packer/page_template.h"

namespace mg::host {
namespace {

Result<std::vector<std::uint8_t>> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{"cannot read " + path.string()};
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  // Reaching end of file sets eof and failbit, so bad() is tested to catch only real read errors.
  if (in.bad()) return Error{"cannot read " + path.string()};
  return bytes;
}

std::vector<std::uint8_t> concatenated(const std::vector<std::uint8_t>& a,
                                       const std::vector<std::uint8_t>& b) {
  std::vector<std::uint8_t> both(a);
  both.insert(both.end(), b.begin(), b.end());
  return both;
}

// Request paths are written into generated source and compared byte for byte: keep them plain.
bool plain_file_name(const std::string& name) {
  // An empty name or one starting with a dot, including "." and "..", is refused.
  if (name.empty() || name.front() == '.') return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

}  // namespace

Result<std::vector<BundleFile>> plan_bundle(const BundleInputs& inputs) {
  MG_TRY_ASSIGN(glue, read_file(inputs.glue));
  MG_TRY_ASSIGN(module, read_file(inputs.module));
  MG_TRY_ASSIGN(stylesheet, read_file(inputs.stylesheet));
  MG_TRY_ASSIGN(page_template, read_file(inputs.page_template));

  // The glue and the module change together, so they share one name.
  const std::string module_name =
      "/" + std::string(kModuleStem) + "-" + content_digits_of(concatenated(*glue, *module));
  const std::string glue_path = module_name + ".js";
  const std::string module_path = module_name + "_bg.wasm";
  const std::string stylesheet_path =
      "/" + std::string(kStylesheetStem) + "-" + content_digits_of(*stylesheet) + ".css";

  // fill_template fails unless every key here appears in the template and every placeholder is one
  // of these keys.
  const std::map<std::string, std::string> values{
      {"glue", glue_path},
      {"glue_integrity", integrity_of(*glue)},
      {"module", module_path},
      {"module_integrity", integrity_of(*module)},
      {"stylesheet", stylesheet_path},
      {"stylesheet_integrity", integrity_of(*stylesheet)},
  };
  const std::string template_text(page_template->begin(), page_template->end());
  MG_TRY_ASSIGN(page, fill_template(template_text, values));

  std::vector<BundleFile> files;
  // The inputs are moved only now, after every digest of them has been taken; this push order is
  // the order of the generated table.
  files.push_back({module_path, std::move(*module)});
  files.push_back({glue_path, std::move(*glue)});
  files.push_back({"/index.html", std::vector<std::uint8_t>(page->begin(), page->end())});
  files.push_back({stylesheet_path, std::move(*stylesheet)});
  for (const std::filesystem::path& data : inputs.data_files) {
    const std::string name = data.filename().string();
    // One bad name fails the whole bundle rather than skipping that file.
    if (!plain_file_name(name)) return Error{"data file name not servable: " + name};
    MG_TRY_ASSIGN(bytes, read_file(data));
    files.push_back({"/assets/data/" + name, std::move(*bytes)});
  }
  return files;
}

}  // namespace mg::host
