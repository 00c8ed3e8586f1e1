#pragma once
// Fakes of the host services for command tests: dialogs and a question box that answer what the
// test scripted and record how they were set up, an opener that records what it was asked to open.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/services.h"

namespace mg::host::testing {

class FakeDialogs : public DialogService {
 public:
  // The user's answer to the next dialog: a typed location, no choice (cancel) or a failure.
  Result<std::optional<std::filesystem::path>> answer = std::optional<std::filesystem::path>();

  // The user's answer to the next question, which declines unless the test says otherwise.
  Result<bool> confirm_answer = false;

  std::vector<std::vector<FileFilter>> filters_seen;
  std::vector<std::string> proposed_names_seen;
  std::vector<Question> questions_seen;

  Result<bool> confirm(const Question& question) override {
    questions_seen.push_back(question);
    return confirm_answer;
  }

  Result<std::optional<std::filesystem::path>> pick_file(
      const std::vector<FileFilter>& filters) override {
    filters_seen.push_back(filters);
    return answer;
  }

  // Like the real dialog, a name typed without an extension gets the first extension of the
  // first filter.
  Result<std::optional<std::filesystem::path>> save_file(
      const std::vector<FileFilter>& filters, const std::string& proposed_name) override {
    filters_seen.push_back(filters);
    proposed_names_seen.push_back(proposed_name);
    if (!answer.ok() || !answer->has_value()) return answer;
    std::filesystem::path typed = **answer;
    if (!typed.has_extension() && !filters.empty() && !filters.front().extensions.empty()) {
      typed += "." + filters.front().extensions.front();
    }
    return std::optional(typed);
  }
};

class FakeOpener : public OpenerService {
 public:
  Status result;
  std::vector<std::filesystem::path> paths_opened;
  std::vector<std::string> urls_opened;

  Status open_path(const std::filesystem::path& path) override {
    paths_opened.push_back(path);
    return result;
  }
  Status open_url(std::string_view url) override {
    urls_opened.emplace_back(url);
    return result;
  }
};

class FakePaths : public PathService {
 public:
  // The application-data folder to answer, or the path service's failure.
  Result<std::filesystem::path> answer = Error{"no data folder in this test"};

  Result<std::filesystem::path> app_data_dir() override { return answer; }
};

// The three fakes and the application handle over them.
struct FakeApp {
  FakePaths paths;
  FakeDialogs dialogs;
  FakeOpener opener;
  AppHandle handle{paths, dialogs, opener};
};

}  // namespace mg::host::testing
