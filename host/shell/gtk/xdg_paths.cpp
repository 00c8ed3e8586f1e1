/*
 * Finds the application's per-user data folder afresh on each call, from XDG_DATA_HOME, else HOME,
 * else the password database entry of the current user. make_path_service hands this out behind
 * the PathService interface.
 */
#include "host/shell/gtk/xdg_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "host/shell/shell.h"

namespace mg::host::shell {
namespace {

std::optional<std::filesystem::path> absolute_from_environment(const char* name) {
  const char* value = std::getenv(name);
  // An empty or relative value counts as unset, so "" or "data" falls through to the next source.
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::filesystem::path(value);
}

std::optional<std::filesystem::path> home_folder() {
  if (auto home = absolute_from_environment("HOME")) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A nonzero return, as when the 16384-byte buffer is too small for the entry, gives no home
  // folder; there is no retry with a bigger buffer.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr || found->pw_dir[0] != '/') {
    return std::nullopt;
  }
  return std::filesystem::path(found->pw_dir);
}

}  // namespace

Result<std::filesystem::path> XdgPathService::app_data_dir() {
  if (auto data_home = absolute_from_environment("XDG_DATA_HOME")) {
    return *data_home / app_identifier_;
  }
  // With HOME=/home/u and identifier org.x this gives /home/u/.local/share/org.x.
  if (auto home = home_folder()) return *home / ".local" / "share" / app_identifier_;
  return Error{"unknown path: the home folder of the current user cannot be found"};
}

std::unique_ptr<PathService> make_path_service(std::string app_identifier) {
  return std::make_unique<XdgPathService>(std::move(app_identifier));
}

}  // namespace mg::host::shell
