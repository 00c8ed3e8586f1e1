#include "host/commands/file_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace mg::host {

namespace {

Error system_error(int code) { return Error{std::error_code(code, std::system_category()).message()}; }

// Writes every byte and closes the descriptor; answers the first failure's errno, or 0.
int write_all_and_close(int fd, std::string_view bytes) {
  int failure = 0;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::close(fd) != 0 && failure == 0) failure = errno;
  return failure;
}

}  // namespace

Status write_file_in_place(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return system_error(errno);
  if (const int failure = write_all_and_close(fd, bytes)) return system_error(failure);
  return {};
}

Status replace_file_privately(const std::filesystem::path& target, std::string_view bytes) {
  std::string temporary = target.native() + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return system_error(errno);
  int failure = write_all_and_close(fd, bytes);
  if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(temporary.c_str());
    return system_error(failure);
  }
  return {};
}

}  // namespace mg::host
