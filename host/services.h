#pragma once
// The host services a command reaches through the application handle. The desktop shell
// implements them (host/shell/gtk); tests hand commands fakes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace mg::host {

// One file-type filter of a native file dialog; extensions are written without a dot.
struct FileFilter {
  std::string label;
  std::vector<std::string> extensions;
};

// A question the user answers with one of two buttons: "_Cancel", the default, or the
// accepting one.
struct Question {
  std::string text;          // the question itself
  std::string detail;        // what the accepting answer does
  std::string accept_label;  // with its mnemonic, such as "_Replace"
};

// Native open-file and save-file dialogs, and the native question box. Each call blocks its
// caller until the user closes the dialog and answers no choice (cancelled) or one local file
// path; a question answers whether the user accepted (closing it, or the window, declines).
class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual Result<std::optional<std::filesystem::path>> pick_file(
      const std::vector<FileFilter>& filters) = 0;
  virtual Result<std::optional<std::filesystem::path>> save_file(
      const std::vector<FileFilter>& filters, const std::string& proposed_name) = 0;
  virtual Result<bool> confirm(const Question& question) = 0;
};

// Opens a file or an address with the desktop's default handler, without waiting for it.
class OpenerService {
 public:
  virtual ~OpenerService() = default;
  virtual Status open_path(const std::filesystem::path& path) = 0;
  virtual Status open_url(std::string_view url) = 0;
};

// The per-user folders. Resolved anew on every call; creates nothing on disk.
class PathService {
 public:
  virtual ~PathService() = default;
  // The roaming application-data folder with the application identifier appended.
  virtual Result<std::filesystem::path> app_data_dir() = 0;
};

// The application handle every command receives from the router.
struct AppHandle {
  PathService& paths;
  DialogService& dialogs;
  OpenerService& opener;
};

}  // namespace mg::host
