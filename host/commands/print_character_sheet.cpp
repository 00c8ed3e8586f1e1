#include <filesystem>
#include <system_error>

#include "host/commands/commands.h"
#include "host/files/file_write.h"
#include "host/export/sheet/print_sheet.h"

namespace mg::host {

namespace {

constexpr const char* kPrintFileName = "marrowgate-print.html";

}  // namespace

Result<Reply> print_character_sheet(AppHandle& app, const CallArgs& args) {
  const std::string sheet = sheet::build_print_sheet(args.json(0), args.json(1));

  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) return Error{error.message()};
  const std::filesystem::path path = folder / kPrintFileName;
  if (Status written = replace_file_privately(path, sheet); !written) {
    return std::move(written).take_error();
  }

  // The opener checks that the file is there, makes its file:// URI with GLib and hands it to
  // the default handler without waiting.
  if (Status opened = app.opener.open_path(path); !opened) return std::move(opened).take_error();
  return Reply{nlohmann::json(nullptr)};
}

}  // namespace mg::host
