#pragma once
// The opener service: hands addresses and files to the desktop's default handler through GIO,
// never through a shell command.

#include "host/services.h"

namespace mg::host {

class GioOpener : public OpenerService {
 public:
  // The file must exist; it is opened by its file: address.
  Status open_path(const std::filesystem::path& path) override;
  // Only http, https, mailto and tel addresses are handed on.
  Status open_url(std::string_view url) override;
};

}  // namespace mg::host
