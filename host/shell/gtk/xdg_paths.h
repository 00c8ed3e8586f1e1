#pragma once

#include <string>

#include "host/services.h"

namespace mg::host::shell {

// The per-user data folder of the freedesktop layout: $XDG_DATA_HOME when it holds an absolute
// path, else ~/.local/share, then the application identifier. Read anew on every call (GLib's own
// lookup is cached for the life of the process).
class XdgPathService final : public PathService {
 public:
  explicit XdgPathService(std::string app_identifier)
      : app_identifier_(std::move(app_identifier)) {}
  Result<std::filesystem::path> app_data_dir() override;

 private:
  std::string app_identifier_;
};

}  // namespace mg::host::shell
